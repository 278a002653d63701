#include "Screen.h"

#include <windows.h>

namespace ui {

Cursor Screen::cursor_ = Cursor::Default;

void Screen::SetCursor(Cursor cursor) {
  cursor_ = cursor;
  // Shown at once; WM_SETCURSOR keeps it while the mouse moves.
  LPCWSTR id = IDC_ARROW;
  if (cursor == Cursor::HourGlass) id = IDC_WAIT;
  else if (cursor == Cursor::HandPoint) id = IDC_HAND;
  else if (cursor == Cursor::IBeam) id = IDC_IBEAM;
  ::SetCursor(LoadCursorW(nullptr, id));
}

}  // namespace ui
