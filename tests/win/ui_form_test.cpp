// What the dictionary's windows need of memos and forms beyond the core: the word under a
// double-click, the character at a point, line scrolling, Tab and Shift+Tab in a memo, the
// measuring surface, stay-on-top, and minimising and restoring the application.
#include <windows.h>

#include <string>

#include "Button.h"
#include "Edit.h"
#include "Label.h"
#include "UiTestForm.h"

namespace {

using ui::Props;
using uitest::OnScreen;
using uitest::Pump;

class Forms : public uitest::ControlTest {};

ui::Memo::Options Pane() {
  ui::Memo::Options o;
  o.readOnly = true;
  o.vScroll = true;
  o.wantReturns = false;
  return o;
}

POINT CharPoint(const ui::Memo& memo, int index) {
  const LRESULT r = SendMessageW(memo.Handle(), EM_POSFROMCHAR, index, 0);
  return POINT{static_cast<short>(LOWORD(r)), static_cast<short>(HIWORD(r))};
}

TEST_F(Forms, ADoubleClickSelectsTheWordUnderTheMouseBeforeOnDblClick) {
  ui::Form form(uitest::PlainLayout());
  ui::Memo memo(&form, Props("Description_Text").At(10, 10, 360, 200), Pane());
  memo.SetText("άνθρωπος (ο) ουσ.\r\nη λέξη καλημέρα εδώ");
  std::string picked;
  memo.OnDblClick = [&](ui::Control&) { picked = memo.SelText(); };
  form.ShowForm();
  const int at = static_cast<int>(memo.Text().find("καλημέρα"));
  POINT pt = CharPoint(memo, at + 2);
  pt = OnScreen(memo.Handle(), pt.x + 2, pt.y + 5);
  uitest::MouseMoveTo(pt);
  uitest::MouseClickAt(pt, false);
  uitest::MouseClickAt(pt, false);
  ASSERT_TRUE(uitest::PumpUntil([&] { return !picked.empty(); }, 2000));
  EXPECT_EQ(picked.substr(0, 8), "καλημέρα");
  form.Hide();
}

TEST_F(Forms, TabAndShiftTabLeaveAMemoThatTakesNoTabsAndStayInOneThatTakesThem) {
  struct Case {
    bool readOnly, wantTabs, shift;
    int focus;  // 0 the edit before the memo, 1 the memo, 2 the button after it
  };
  const Case cases[] = {
      {true, false, false, 2},  // the search prompt's note
      {true, false, true, 0},
      {false, false, false, 2},
      {false, false, true, 0},
      {false, true, false, 1},  // a memo that takes tabs types them
      {false, true, true, 1},
  };
  for (const Case& c : cases) {
    ui::Form form(uitest::DialogLayout(300, 200));
    ui::Edit before(&form, Props("Before_Edit").At(10, 10, 200, 21));
    ui::Memo memo(&form, Props("Note_Memo").At(10, 40, 200, 50),
                  ui::Memo::Options().ReadOnly(c.readOnly).WantTabs(c.wantTabs).WantReturns(false));
    ui::Button after(&form, Props("After_Button").At(10, 100, 80, 25).Caption("OK"));
    memo.SetText("σημείωση");
    form.ShowForm();
    SetForegroundWindow(form.Handle());
    memo.SetFocus();
    ASSERT_EQ(GetFocus(), memo.Handle());
    uitest::KeyInput(VK_TAB, c.shift);
    const HWND expected[] = {before.Handle(), memo.Handle(), after.Handle()};
    // A memo that keeps the key types it: the TAB shows that the key has come.
    EXPECT_TRUE(uitest::PumpUntil([&] {
      return c.focus == 1 ? memo.Text().find('\t') != std::string::npos : GetFocus() == expected[c.focus];
    })) << c.readOnly << c.wantTabs << c.shift;
    EXPECT_EQ(GetFocus(), expected[c.focus]) << c.readOnly << c.wantTabs << c.shift;
    if (c.focus != 1) {
      EXPECT_EQ(memo.Text(), "σημείωση");
    }
    form.Hide();
  }
}

TEST_F(Forms, TheCharacterAtAPointAndScrollingByLines) {
  ui::Form form(uitest::PlainLayout());
  ui::Memo memo(&form, Props("Description_Text").At(10, 10, 360, 100), Pane());
  EXPECT_EQ(memo.CharAtPos(5, 5), -1);
  std::string text;
  for (int i = 0; i < 40; ++i) text += "γραμμή " + std::to_string(i) + "\r\n";
  memo.SetText(text);
  for (int index : {0, 3, 25}) {
    const POINT pt = CharPoint(memo, index);
    EXPECT_EQ(memo.CharAtPos(pt.x + 1, pt.y + 2), index);
  }
  EXPECT_EQ(memo.FirstVisibleLine(), 0);
  memo.ScrollLines(5);
  EXPECT_EQ(memo.FirstVisibleLine(), 5);
  memo.ScrollLines(-2);
  EXPECT_EQ(memo.FirstVisibleLine(), 3);
}

TEST_F(Forms, TheMeasuringSurfaceMeasuresInTheFontItIsGiven) {
  ui::Form form(uitest::PlainLayout());
  const ui::Font plain = ui::Font().Height(-13), bold = ui::Font().Height(-13).Bold();
  const std::string word = "ΑΝΘΡΩΠΟΣ άνθρωπος";
  EXPECT_EQ(form.TextWidth(plain, ""), 0);
  EXPECT_GT(form.TextWidth(plain, word), 0);
  EXPECT_GT(form.TextWidth(bold, word), form.TextWidth(plain, word));
  ui::Label label(&form, Props("Entry_Label").WithFont(bold).Caption(word));
  EXPECT_EQ(form.TextWidth(bold, word), label.TextExtent().cx);
}

TEST_F(Forms, StayOnTopFlipsAndTwoFlipsRestoreTheNormalStacking) {
  ui::Form form(uitest::PlainLayout());
  form.ShowForm();
  auto topmost = [&] { return (GetWindowLongW(form.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
  EXPECT_FALSE(topmost());
  form.SetStayOnTop(!form.StayOnTop());
  EXPECT_TRUE(topmost());
  form.SetStayOnTop(!form.StayOnTop());
  EXPECT_FALSE(topmost());
  form.Hide();
}

TEST_F(Forms, TheMinimumOuterSizeIsWhatTheSystemIsToldAndResizingFiresOnResize) {
  ui::FormLayout l = uitest::PlainLayout(592, 338);
  l.minWidth = 224;
  l.minHeight = 170;
  ui::Form form(l);
  form.ShowForm();
  // What the system asks before the user's dragging of the frame.
  MINMAXINFO mm = {};
  SendMessageW(form.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mm));
  EXPECT_EQ(mm.ptMinTrackSize.x, 224);
  EXPECT_EQ(mm.ptMinTrackSize.y, 170);
  int resized = 0;
  form.OnResize = [&](ui::Form&) { ++resized; };
  form.SetClientSize(300, 200);
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(form.ClientWidth(), 300);
  form.Hide();
}

TEST_F(Forms, TheApplicationMinimisesAndComesBack) {
  ui::Form form(uitest::PlainLayout());
  ui::Application& app = ui::Application::Get();
  app.SetMainForm(&form);
  form.ShowForm();
  EXPECT_FALSE(app.Minimized());
  app.Minimize();
  Pump(50);
  EXPECT_TRUE(app.Minimized());
  app.Restore();
  Pump(50);
  EXPECT_FALSE(app.Minimized());
  EXPECT_TRUE(IsWindowVisible(form.Handle()));
  form.Hide();
  app.SetMainForm(nullptr);
}

}  // namespace
