// TSearchForm, the search dialog: headwords that begin with, contain or end with a text, or belong
// to a subject field. It has no behaviour of its own: the main window fills and reads it.
#pragma once
#include "BitBtn.h"
#include "ComboBox.h"
#include "Edit.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"

class TSearchForm : public ui::Form {
 public:
  TSearchForm();

  ui::Label Label1;
  ui::Image Image1;
  ui::Edit Start_Edit;
  ui::Edit Contain_edit;
  ui::Edit End_Edit;
  ui::Label Label2;
  ui::Label Label3;
  ui::Label Label4;
  ui::BitBtn BitBtn1;
  ui::BitBtn BitBtn2;
  ui::ComboBox ShortCuts_Combo;
  ui::Label Label5;
};
