// The main window's links: the help page, the about box, the abbreviation table and the
// publisher's presentation (the copyright label, the publisher's label and picture).
#pragma once
#include <windows.h>

#include <string>

#include "MainConcern.h"

// The shell opens a file, a program or an address for a window; a failure (a result of 32 or
// less) is reported with the given text, captioned "Πρόβλημα".
void ShellOpenOrReport(HWND owner, const std::string& file, const std::string& parameters, const char* failure);

class MainLinks : public MainConcern {
 public:
  using MainConcern::MainConcern;

  // The bodies of the window's handlers of the links; each ends silently on a failure.

  // The about box, modal; then the search box has the focus.
  void ShowAbout();
  // The table of every abbreviation row, modal; then the saved cursor and the search box's focus.
  void ShowAbbreviations();
  // The shell opens the help page of the content folder; a failure is reported.
  void OpenHelp();
  // The shell starts the presentation program with the program folder in quotes; a failure is
  // reported.
  void StartPresentation();
};
