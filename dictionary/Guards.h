// Short-lived states of the main window's handlers, put back on every exit (failures included).
#pragma once
#include <cstdint>

#include "Screen.h"

// The hourglass while a long operation runs; afterwards the cursor saved at start-up.
class HourGlass {
 public:
  explicit HourGlass(ui::Cursor saved) : saved_(saved) { ui::Screen::SetCursor(ui::Cursor::HourGlass); }
  ~HourGlass() { ui::Screen::SetCursor(saved_); }
  HourGlass(const HourGlass&) = delete;
  HourGlass& operator=(const HourGlass&) = delete;

 private:
  ui::Cursor saved_;
};

// A guard flag (SuppressTextChange, CopyingToClipboard) set to 1, and to 0 again on exit.
class FlagOn {
 public:
  explicit FlagOn(uint8_t& flag) : flag_(flag) { flag_ = 1; }
  ~FlagOn() { flag_ = 0; }
  FlagOn(const FlagOn&) = delete;
  FlagOn& operator=(const FlagOn&) = delete;

 private:
  uint8_t& flag_;
};
