// The main window's user entries: the menu of the user-entries button, whose Modify and Delete
// items follow the entry on display, and its commands.
#pragma once
#include "MainConcern.h"

class MainUserEntries : public MainConcern {
 public:
  explicit MainUserEntries(TMainLex& form);

  // No entry on display: neither Modify nor Delete.
  void NoEntry();
  // An entry of this origin on display: Modify, and Delete for one of the user's own ('C').
  void EntryShown(char origin);
};
