// The main window's toolbar: its fourteen groups by their hover numbers, read from the layout's
// table (forms/MainLex.h): each button's glyph, its click handler, its mouse move (which passes the
// group's number) and the hover rule that raises the group under the mouse.
#pragma once
#include <array>

#include "BitBtn.h"
#include "MainLex.h"

class TMainLex;

class MainToolbar {
 public:
  // Finds each group's buttons among the window's members; binds nothing yet.
  explicit MainToolbar(TMainLex& form);
  MainToolbar(const MainToolbar&) = delete;
  MainToolbar& operator=(const MainToolbar&) = delete;

  // Each button's click, the window's published handler, and its mouse move.
  void BindButtons();
  // Each button's glyph from the layout's table; throws when a picture cannot be had.
  void LoadGlyphs();
  // Raises group n (1 to 14) when it is at rest and puts every other raised group back at rest;
  // -1 puts every group at rest.
  void Highlight(int n);

 private:
  struct Group {
    ui::BitBtn* main;
    ui::BitBtn* menu;  // null: none
  };
  TMainLex& form_;
  std::array<Group, forms::MainLex::kToolCount> groups_;
};
