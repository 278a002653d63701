// The base of the main window's concerns: each is a member of the window, made with it, and
// reaches its controls and state through it.
#pragma once

class TMainLex;

class MainConcern {
 public:
  explicit MainConcern(TMainLex& form) : form_(form) {}
  MainConcern(const MainConcern&) = delete;
  MainConcern& operator=(const MainConcern&) = delete;

 protected:
  ~MainConcern() = default;  // only as a part of a concern
  TMainLex& form_;
};
