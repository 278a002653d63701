#include "Screen.h"

#include <windows.h>

#include <iterator>

namespace ui {

Cursor Screen::cursor_ = Cursor::Default;

HCURSOR Screen::Handle(Cursor cursor) {
  // Every fill of a list sets the hourglass and puts the cursor back: loading a cursor by name
  // costs more than setting it, so each is loaded on its first use only. In the order of Cursor.
  static const LPCWSTR kNames[] = {nullptr, IDC_ARROW, IDC_WAIT, IDC_HAND, IDC_IBEAM};
  static HCURSOR loaded[std::size(kNames)] = {};
  const size_t i = static_cast<size_t>(cursor);
  if (i == 0 || i >= std::size(kNames)) return nullptr;
  if (!loaded[i]) loaded[i] = LoadCursorW(nullptr, kNames[i]);
  return loaded[i];
}

void Screen::SetCursor(Cursor cursor) {
  cursor_ = cursor;
  // Shown at once; WM_SETCURSOR keeps it while the mouse moves. The default is the arrow.
  ::SetCursor(Handle(cursor == Cursor::Default ? Cursor::Arrow : cursor));
}

}  // namespace ui
