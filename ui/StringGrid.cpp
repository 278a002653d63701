#include "StringGrid.h"

#include <windowsx.h>

#include <algorithm>

#include "Win32Text.h"

namespace ui {
namespace {

void Fill(HDC dc, const RECT& r, int sysColor) { FillRect(dc, &r, GetSysColorBrush(sysColor)); }

}  // namespace

StringGrid::StringGrid(WinControl* parent, const Props& props, const Options& o)
    : WinControl(parent),
      fixedCols_(std::max(0, o.fixedCols)),
      fixedRows_(std::max(0, o.fixedRows)),
      defaultColWidth_(o.defaultColWidth),
      rowHeight_(std::max(1, o.defaultRowHeight)),
      lineWidth_(std::max(0, o.gridLineWidth)),
      col_(fixedCols_),
      row_(fixedRows_),
      topRow_(fixedRows_),
      leftCol_(fixedCols_) {
  colWidths_.assign(static_cast<size_t>(std::max(1, o.colCount)), defaultColWidth_);
  cells_.assign(static_cast<size_t>(std::max(1, o.rowCount)), std::vector<std::string>(colWidths_.size()));
  CreateHandle(nullptr, WS_VSCROLL | WS_HSCROLL | WS_TABSTOP, o.border ? WS_EX_CLIENTEDGE : 0);
  color_ = clWindow;
  Apply(props);
  UpdateScrollBars();
}

std::string StringGrid::Cell(int col, int row) const {
  if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) return {};
  return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void StringGrid::SetCell(int col, int row, const std::string& text) {
  if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) return;
  cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
  const RECT r = CellRect(col, row);
  if (hwnd_ && !IsRectEmpty(&r)) InvalidateRect(hwnd_, &r, FALSE);
}

int StringGrid::ColWidth(int col) const {
  return col >= 0 && col < ColCount() ? colWidths_[static_cast<size_t>(col)] : 0;
}

void StringGrid::SetColWidth(int col, int width) {
  if (col < 0 || col >= ColCount()) return;
  colWidths_[static_cast<size_t>(col)] = std::max(0, width);
  UpdateScrollBars();
  Invalidate();
}

int StringGrid::VisibleRowCount() const {
  RECT c;
  GetClientRect(hwnd_, &c);
  const int free = c.bottom - fixedRows_ * (rowHeight_ + lineWidth_);
  return std::max(1, free / (rowHeight_ + lineWidth_));
}

int StringGrid::VisibleColCount() const {
  RECT c;
  GetClientRect(hwnd_, &c);
  int x = ColLeft(leftCol_), n = 0;
  for (int col = leftCol_; col < ColCount() && x + ColWidth(col) <= c.right; ++col, ++n) x += ColWidth(col) + lineWidth_;
  return std::max(1, n);
}

int StringGrid::ColLeft(int col) const {
  int x = 0;
  for (int c = 0; c < fixedCols_ && c < col; ++c) x += ColWidth(c) + lineWidth_;
  if (col < fixedCols_) return x;
  if (col < leftCol_) return -1;
  for (int c = leftCol_; c < col; ++c) x += ColWidth(c) + lineWidth_;
  return x;
}

RECT StringGrid::CellRect(int col, int row) const {
  RECT none = {0, 0, 0, 0};
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return none;
  if (row >= fixedRows_ && row < topRow_) return none;
  const int x = ColLeft(col);
  if (x < 0) return none;
  const int shownRow = row < fixedRows_ ? row : fixedRows_ + row - topRow_;
  const int y = shownRow * (rowHeight_ + lineWidth_);
  RECT c;
  GetClientRect(hwnd_, &c);
  if (x >= c.right || y >= c.bottom) return none;
  return RECT{x, y, x + ColWidth(col), y + rowHeight_};
}

bool StringGrid::CellAt(int x, int y, int& col, int& row) const {
  const int step = rowHeight_ + lineWidth_;
  if (x < 0 || y < 0 || y % step >= rowHeight_) return false;
  const int fixedHeight = fixedRows_ * step;
  const int r = y < fixedHeight ? y / step : topRow_ + (y - fixedHeight) / step;
  if (r >= RowCount()) return false;
  for (int c = 0; c < ColCount(); c = c + 1 == fixedCols_ ? std::max(fixedCols_, leftCol_) : c + 1) {
    const int left = ColLeft(c);
    if (left >= 0 && x >= left && x < left + ColWidth(c)) {
      col = c;
      row = r;
      return true;
    }
  }
  return false;
}

void StringGrid::SetTopRow(int row) {
  const int last = std::max(fixedRows_, RowCount() - VisibleRowCount());
  row = std::clamp(row, fixedRows_, last);
  if (row == topRow_) return;
  topRow_ = row;
  UpdateScrollBars();
  Invalidate();
}

void StringGrid::SetCurrent(int col, int row) {
  col = std::clamp(col, std::min(fixedCols_, ColCount() - 1), ColCount() - 1);
  row = std::clamp(row, std::min(fixedRows_, RowCount() - 1), RowCount() - 1);
  col_ = col;
  row_ = row;
  // Into view.
  if (row_ >= fixedRows_) {
    if (row_ < topRow_) SetTopRow(row_);
    else if (row_ >= topRow_ + VisibleRowCount()) SetTopRow(row_ - VisibleRowCount() + 1);
  }
  if (col_ >= fixedCols_) {
    if (col_ < leftCol_) leftCol_ = col_;
    while (col_ >= leftCol_ + VisibleColCount() && leftCol_ < col_) ++leftCol_;
    UpdateScrollBars();
  }
  Invalidate();
}

void StringGrid::UpdateScrollBars() {
  if (!hwnd_) return;
  SCROLLINFO si = {};
  si.cbSize = sizeof si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  const int rows = RowCount() - fixedRows_;
  const int page = VisibleRowCount();
  si.nMax = std::max(0, rows - 1);
  si.nPage = static_cast<UINT>(rows > page ? page : rows);
  si.nPos = topRow_ - fixedRows_;
  SetScrollInfo(hwnd_, SB_VERT, &si, TRUE);
  RECT c;
  GetClientRect(hwnd_, &c);
  int width = 0;
  for (int col = 0; col < ColCount(); ++col) width += ColWidth(col) + lineWidth_;
  const bool wide = width > c.right;
  ShowScrollBar(hwnd_, SB_HORZ, wide);
  if (wide) {
    const int cols = ColCount() - fixedCols_;
    si.nMax = std::max(0, cols - 1);
    si.nPage = static_cast<UINT>(std::min(cols, VisibleColCount()));
    si.nPos = leftCol_ - fixedCols_;
    SetScrollInfo(hwnd_, SB_HORZ, &si, TRUE);
  }
}

void StringGrid::Scroll(int bar, int code) {
  SCROLLINFO si = {};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  GetScrollInfo(hwnd_, bar, &si);
  int pos = si.nPos;
  const int page = static_cast<int>(si.nPage);
  switch (code) {
    case SB_LINEUP: --pos; break;
    case SB_LINEDOWN: ++pos; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = si.nTrackPos; break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = si.nMax; break;
    default: return;
  }
  if (bar == SB_VERT) {
    SetTopRow(fixedRows_ + pos);
  } else {
    leftCol_ = std::clamp(fixedCols_ + pos, fixedCols_, std::max(fixedCols_, ColCount() - 1));
    UpdateScrollBars();
    Invalidate();
  }
}

void StringGrid::KeyDown(WPARAM key) {
  const int page = VisibleRowCount();
  switch (key) {
    case VK_UP: SetCurrent(col_, row_ - 1); break;
    case VK_DOWN: SetCurrent(col_, row_ + 1); break;
    case VK_LEFT: SetCurrent(col_ - 1, row_); break;
    case VK_RIGHT: SetCurrent(col_ + 1, row_); break;
    case VK_PRIOR:
      SetTopRow(topRow_ - page);
      SetCurrent(col_, row_ - page);
      break;
    case VK_NEXT:
      SetTopRow(topRow_ + page);
      SetCurrent(col_, row_ + page);
      break;
    case VK_HOME: SetCurrent(col_, fixedRows_); break;
    case VK_END: SetCurrent(col_, RowCount() - 1); break;
    default: break;
  }
}

void StringGrid::PaintCell(HDC dc, int col, int row, const RECT& r) {
  const bool fixed = col < fixedCols_ || row < fixedRows_;
  const bool current = !fixed && col == col_ && row == row_;
  COLORREF text = ToRgb(font_.color());
  if (fixed) {
    Fill(dc, r, COLOR_BTNFACE);
    if (lineWidth_ > 0) {
      RECT e = r;
      DrawEdge(dc, &e, BDR_RAISEDINNER, BF_RECT);
    }
  } else if (current) {
    Fill(dc, r, COLOR_HIGHLIGHT);
    text = GetSysColor(COLOR_HIGHLIGHTTEXT);
  } else {
    HBRUSH b = CreateSolidBrush(ToRgb(color_));
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
  const std::wstring s = rt::Widen(cells_[static_cast<size_t>(row)][static_cast<size_t>(col)]);
  RECT t = {r.left + 2, r.top, r.right - 2, r.bottom};
  SetTextColor(dc, text);
  DrawTextW(dc, s.c_str(), static_cast<int>(s.size()), &t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
  if (current && Focused()) {
    RECT f = r;
    DrawFocusRect(dc, &f);
  }
}

void StringGrid::Paint() {
  PAINTSTRUCT ps;
  HDC target = BeginPaint(hwnd_, &ps);
  RECT c;
  GetClientRect(hwnd_, &c);
  // Into the buffer, copied to the window at the end: no flicker while scrolling.
  HDC buffered = buffer_.Get(target, c.right, c.bottom);
  HDC dc = buffered ? buffered : target;
  // Between and beyond the cells: the grid lines' colour, and the window colour past the last cell.
  Fill(dc, c, lineWidth_ > 0 ? COLOR_3DSHADOW : COLOR_WINDOW);
  const HGDIOBJ oldFont = SelectObject(dc, font_.Handle());
  SetBkMode(dc, TRANSPARENT);
  int bottom = 0, right = 0;
  auto next = [](int i, int fixed, int first) { return i + 1 == fixed ? std::max(fixed, first) : i + 1; };
  for (int row = fixedRows_ > 0 ? 0 : topRow_; row < RowCount(); row = next(row, fixedRows_, topRow_)) {
    const RECT rowStart = CellRect(fixedCols_ > 0 ? 0 : leftCol_, row);
    if (IsRectEmpty(&rowStart)) break;  // below the client area
    for (int col = fixedCols_ > 0 ? 0 : leftCol_; col < ColCount(); col = next(col, fixedCols_, leftCol_)) {
      const RECT r = CellRect(col, row);
      if (IsRectEmpty(&r)) break;  // beyond the right edge
      PaintCell(dc, col, row, r);
      bottom = std::max(bottom, static_cast<int>(r.bottom));
      right = std::max(right, static_cast<int>(r.right));
    }
  }
  if (lineWidth_ > 0) {  // the window colour beyond the table
    RECT below = {0, bottom + lineWidth_, c.right, c.bottom}, beside = {right + lineWidth_, 0, c.right, c.bottom};
    Fill(dc, below, COLOR_WINDOW);
    Fill(dc, beside, COLOR_WINDOW);
  }
  SelectObject(dc, oldFont);
  if (buffered) BitBlt(target, 0, 0, c.right, c.bottom, dc, 0, 0, SRCCOPY);
  EndPaint(hwnd_, &ps);
}

LRESULT StringGrid::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SIZE:
      SetTopRow(topRow_);  // rows freed at the bottom show earlier rows
      UpdateScrollBars();
      Invalidate();
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_KEYDOWN:
      KeyDown(wp);
      return 0;
    case WM_VSCROLL:
      Scroll(SB_VERT, LOWORD(wp));
      return 0;
    case WM_HSCROLL:
      Scroll(SB_HORZ, LOWORD(wp));
      return 0;
    case WM_MOUSEWHEEL:
      SetTopRow(topRow_ - GET_WHEEL_DELTA_WPARAM(wp) / WHEEL_DELTA * 3);
      return 0;
    case WM_LBUTTONDOWN: {
      ::SetFocus(hwnd_);
      int col = 0, row = 0;
      if (CellAt(GET_X_LPARAM(lp), GET_Y_LPARAM(lp), col, row) && col >= fixedCols_ && row >= fixedRows_)
        SetCurrent(col, row);
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Invalidate();  // the focus rectangle
      break;
    default:
      break;
  }
  return WinControl::WndProc(msg, wp, lp);
}

}  // namespace ui
