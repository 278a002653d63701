// Short-lived states of the main window's handlers, put back on every exit (failures included);
// the hourglass is ui::CursorGuard.
#pragma once
#include <cstdint>
#include <utility>

// A guard flag set for the guard's life and cleared again on exit: the window's
// SuppressTextChange (1, then 0), the history's step under way (true, then false).
template <class Flag>
class FlagOn {
 public:
  explicit FlagOn(Flag& flag) : flag_(flag) { flag_ = static_cast<Flag>(1); }
  ~FlagOn() { flag_ = static_cast<Flag>(0); }
  FlagOn(const FlagOn&) = delete;
  FlagOn& operator=(const FlagOn&) = delete;

 private:
  Flag& flag_;
};

// Runs a handler's work; a failure ends it silently (the handlers that "return silently").
template <class Work>
void Silently(Work&& work) {
  try {
    std::forward<Work>(work)();
  } catch (...) {
  }
}
