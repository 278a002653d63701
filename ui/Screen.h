// The screen cursor: the hourglass over every window of the program while a long operation runs.
#pragma once
#include "Types.h"

namespace ui {

class Screen {
 public:
  static Cursor GetCursor() { return cursor_; }
  static void SetCursor(Cursor cursor);

 private:
  static Cursor cursor_;
};

// Sets a cursor and puts the saved one back on every exit.
class CursorGuard {
 public:
  explicit CursorGuard(Cursor c) : saved_(Screen::GetCursor()) { Screen::SetCursor(c); }
  ~CursorGuard() { Screen::SetCursor(saved_); }
  CursorGuard(const CursorGuard&) = delete;
  CursorGuard& operator=(const CursorGuard&) = delete;

 private:
  Cursor saved_;
};

}  // namespace ui
