// TShortCutsForm, the table of the abbreviations that the entries use: code and description of
// every row of the abbreviation table, in the table's order. The main window fills the grid.
#pragma once
#include "BitBtn.h"
#include "Form.h"
#include "StringGrid.h"

class TShortCutsForm : public ui::Form {
 public:
  TShortCutsForm();

  ui::BitBtn BitBtn1;
  ui::StringGrid StringGrid1;

  void FormActivate(ui::Form& sender);

 private:
  // The client area at the window's first size, which the controls' bounds are taken from.
  TShortCutsForm(int clientWidth, int clientHeight);
};
