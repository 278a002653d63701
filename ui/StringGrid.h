// The string grid: a read-only table of text cells, drawn by us. Fixed columns and rows stand
// at the left and top in the button face colour and do not scroll; the current cell moves with
// the arrow, page, Home and End keys and the mouse, and the grid scrolls to keep it in view.
#pragma once
#include <string>
#include <vector>

#include "Control.h"
#include "PaintBuffer.h"

namespace ui {

class StringGrid : public WinControl {
 public:
  // Named changes of the defaults: StringGrid::Options().Cols(2).Rows(236).FixedRows(0).
  struct Options {
    int colCount = 5, rowCount = 5;
    int fixedCols = 1, fixedRows = 1;
    int defaultColWidth = 64, defaultRowHeight = 24;
    int gridLineWidth = 1;
    bool border = true;
    Options& Cols(int n) { colCount = n; return *this; }
    Options& Rows(int n) { rowCount = n; return *this; }
    Options& FixedCols(int n) { fixedCols = n; return *this; }
    Options& FixedRows(int n) { fixedRows = n; return *this; }
    Options& ColWidth(int w) { defaultColWidth = w; return *this; }
    Options& RowHeight(int h) { defaultRowHeight = h; return *this; }
    Options& GridLines(int w) { gridLineWidth = w; return *this; }
    Options& Border(bool on = true) { border = on; return *this; }
  };
  StringGrid(WinControl* parent, const Props& props, const Options& options);

  int ColCount() const { return static_cast<int>(colWidths_.size()); }
  int RowCount() const { return static_cast<int>(cells_.size()); }
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }

  // Cells by column and row, from 0; empty, or nothing done, outside the grid.
  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);

  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  int DefaultRowHeight() const { return rowHeight_; }
  int GridLineWidth() const { return lineWidth_; }

  // The current cell; moving it scrolls it into view.
  int Col() const { return col_; }
  int Row() const { return row_; }
  void SetCurrent(int col, int row);
  // The first scrolling row and column shown.
  int TopRow() const { return topRow_; }
  void SetTopRow(int row);
  // Scrolling rows that the client area shows whole.
  int VisibleRowCount() const;
  // A cell's rectangle in client coordinates; empty when the cell is scrolled out of view.
  RECT CellRect(int col, int row) const;
  // The cell at a client point; false when the point is on no cell.
  bool CellAt(int x, int y, int& col, int& row) const;

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  void Paint();
  void PaintCell(HDC dc, int col, int row, const RECT& r);
  void UpdateScrollBars();
  void Scroll(int bar, int code);
  int ColLeft(int col) const;  // client x of a shown column
  int VisibleColCount() const;
  void KeyDown(WPARAM key);

  std::vector<std::vector<std::string>> cells_;  // [row][col]
  std::vector<int> colWidths_;
  int fixedCols_, fixedRows_;
  int defaultColWidth_, rowHeight_, lineWidth_;
  int col_, row_;
  int topRow_, leftCol_;
  PaintBuffer buffer_;
};

}  // namespace ui
