// Short-lived states of the main window's handlers, put back on every exit (failures included);
// the hourglass is ui::CursorGuard.
#pragma once
#include <cstdint>
#include <utility>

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

// Runs a handler's work; a failure ends it silently (the handlers that "return silently").
template <class Work>
void Silently(Work&& work) {
  try {
    std::forward<Work>(work)();
  } catch (...) {
  }
}
