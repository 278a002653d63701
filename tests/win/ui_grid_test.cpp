// The string grid under Wine, set up as the abbreviation table is: 2 columns of 64 and 481
// pixels, the first fixed, no fixed row, 236 rows of 18 pixels, no grid lines; its cells, its
// geometry, and the keys and the mouse that move through it.
#include <windows.h>

#include <string>

#include "StringGrid.h"
#include "UiTestForm.h"

namespace {

using ui::Props;
using uitest::Pump;

class Grid : public uitest::ControlTest {
 protected:
  static ui::StringGrid::Options Table() {
    return ui::StringGrid::Options().Cols(2).Rows(236).FixedCols(1).FixedRows(0).RowHeight(18).GridLines(0);
  }
  static int ScrollPos(HWND h) { return uitest::VerticalScroll(h).nPos; }
};

TEST_F(Grid, CellsHoldGreekTextAndIgnoreWhatLiesOutside) {
  ui::Form form(uitest::PlainLayout());
  ui::StringGrid grid(&form, Props("StringGrid1").At(0, 0, 400, 200), Table());
  grid.SetColWidth(0, 64);
  grid.SetColWidth(1, 481);
  grid.SetCell(0, 0, "αγγλ.");
  grid.SetCell(1, 0, "αγγλικά");
  grid.SetCell(1, 235, "ζωολογία");
  grid.SetCell(2, 0, "έξω");
  grid.SetCell(0, 236, "έξω");
  EXPECT_EQ(grid.Cell(0, 0), "αγγλ.");
  EXPECT_EQ(grid.Cell(1, 0), "αγγλικά");
  EXPECT_EQ(grid.Cell(1, 235), "ζωολογία");
  EXPECT_EQ(grid.Cell(1, 1), "");
  EXPECT_EQ(grid.Cell(2, 0), "");
  EXPECT_EQ(grid.Cell(-1, 0), "");
  EXPECT_EQ(grid.RowCount(), 236);
  EXPECT_EQ(grid.ColCount(), 2);
}

TEST_F(Grid, CellsLieEdgeToEdgeWithoutGridLines) {
  ui::Form form(uitest::PlainLayout());
  ui::StringGrid grid(&form, Props("StringGrid1").At(0, 0, 400, 200), Table());
  grid.SetColWidth(1, 481);
  struct Case {
    int col, row;
    RECT expected;
  };
  for (const Case c : {Case{0, 0, {0, 0, 64, 18}}, Case{1, 0, {64, 0, 545, 18}}, Case{1, 3, {64, 54, 545, 72}}}) {
    const RECT r = grid.CellRect(c.col, c.row);
    EXPECT_TRUE(EqualRect(&r, &c.expected)) << c.col << "," << c.row << ": " << r.left << " " << r.top;
    int col = -1, row = -1;
    ASSERT_TRUE(grid.CellAt(c.expected.left + 3, c.expected.top + 3, col, row));
    EXPECT_EQ(col, c.col);
    EXPECT_EQ(row, c.row);
  }
}

TEST_F(Grid, KeysMoveTheCurrentRowAndScrollItIntoView) {
  ui::Form form(uitest::PlainLayout());
  ui::StringGrid grid(&form, Props("StringGrid1").At(0, 0, 400, 200), Table());
  form.ShowForm();
  grid.SetFocus();
  const int page = grid.VisibleRowCount();
  RECT c;
  GetClientRect(grid.Handle(), &c);
  EXPECT_EQ(page, c.bottom / 18);
  EXPECT_EQ(grid.Row(), 0);
  EXPECT_EQ(grid.Col(), 1) << "the first scrolling column";
  struct Step {
    WPARAM key;
    int row, top;
  };
  const Step steps[] = {
      {VK_DOWN, 1, 0},
      {VK_NEXT, 1 + page, page},
      {VK_END, 235, 236 - page},
      {VK_UP, 234, 236 - page},
      {VK_PRIOR, 234 - page, 236 - 2 * page},
      {VK_HOME, 0, 0},
      {VK_LEFT, 0, 0},  // the fixed column is never current
  };
  for (const Step& s : steps) {
    Key(grid.Handle(), s.key);
    Pump();
    EXPECT_EQ(grid.Row(), s.row) << s.key;
    EXPECT_EQ(grid.TopRow(), s.top) << s.key;
    EXPECT_EQ(ScrollPos(grid.Handle()), s.top) << s.key;
    EXPECT_EQ(grid.Col(), 1);
  }
  form.Hide();
}

TEST_F(Grid, AClickMakesTheCellCurrentAndAGrowingGridShowsMoreRows) {
  ui::Form form(uitest::PlainLayout(600, 300));
  ui::StringGrid grid(&form, Props("StringGrid1").At(0, 0, 600, 200).Anchored(ui::Anchors::All()), Table());
  form.ShowForm();
  grid.SetTopRow(10);
  Click(grid.Handle(), 100, 2 * 18 + 5);
  Pump();
  EXPECT_EQ(grid.Row(), 12);
  EXPECT_TRUE(grid.Focused());
  form.SetClientSize(600, 400);
  RECT c;
  GetClientRect(grid.Handle(), &c);
  EXPECT_EQ(c.bottom, 296) << "200 pixels high, less the edge, and 100 more";
  EXPECT_EQ(grid.VisibleRowCount(), c.bottom / 18);
  grid.SetTopRow(500);
  EXPECT_EQ(grid.TopRow(), 236 - grid.VisibleRowCount()) << "the last row stays at the bottom";
  form.Hide();
}

}  // namespace
