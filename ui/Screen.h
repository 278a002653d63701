// The screen cursor: the hourglass over every window of the program while a long operation runs.
#pragma once
#include <windows.h>

#include "Types.h"

namespace ui {

class Screen {
 public:
  static Cursor GetCursor() { return cursor_; }
  static void SetCursor(Cursor cursor);
  // The system's cursor of that shape, loaded once (a shared handle); none for Default.
  static HCURSOR Handle(Cursor cursor);

 private:
  static Cursor cursor_;
};

// Sets a cursor (the hourglass while a long operation runs) and on every exit puts back the
// cursor it found, or the one it is given for afterwards.
class CursorGuard {
 public:
  explicit CursorGuard(Cursor c) : CursorGuard(c, Screen::GetCursor()) {}
  CursorGuard(Cursor c, Cursor after) : saved_(after) { Screen::SetCursor(c); }
  ~CursorGuard() { Screen::SetCursor(saved_); }
  CursorGuard(const CursorGuard&) = delete;
  CursorGuard& operator=(const CursorGuard&) = delete;

 private:
  Cursor saved_;
};

}  // namespace ui
