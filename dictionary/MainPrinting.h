// The main window's printing (Print_Button): the entry selected in the list, its heading, its
// headword, the language of its interpretation and the description pane's lines as displayed,
// each line in pieces of their own colour and style.
#pragma once
#include <string>
#include <vector>

#include "Types.h"

// The heading line of every printout.
inline constexpr char PrintHeading[] = "Velmoria - Copyright © Εκδόσεις Dorvaki";

// One piece of a printed line: its text in its colour and style (the face and size are the
// description pane's).
struct PrintPiece {
  std::string text;
  ui::Color color;
  bool bold, italic, underline;
};
// The lines of an entry's printout, each its pieces in order (a line that prints nothing is one
// empty piece in the line's style): the heading, the headword, the direction label, then the
// pane's lines, an empty last line of the pane left out. The first pieces keep the pane font's
// colour and style, as `paneStyle` gives them.
std::vector<std::vector<PrintPiece>> PrintoutLines(const std::string& headword, const std::string& label,
                                                   const std::vector<std::string>& paneLines, const PrintPiece& paneStyle);

class TMainLex;

// The Print button: the entry of the selected list item printed after the print dialog, its
// direction label by the item's language. Ends silently.
void PrintSelectedEntry(TMainLex& form);
