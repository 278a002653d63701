// TInsertEntryFrm, the entry editor: a new entry of the user's (mode "INSERT"), or a change of
// the entry on display (mode "UPDATE": a user entry whole, a built-in entry's supplement only).
// It takes the entry from the shared editor variables and leaves its result there; it writes no
// file.
#pragma once
#include "BitBtn.h"
#include "ComboBox.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"

class TInsertEntryFrm : public ui::Form {
 public:
  TInsertEntryFrm();

  // Published controls, in their order of declaration.
  ui::Edit InsertEntry_Text;
  ui::Label Label1;
  ui::Label Label2;
  ui::Memo InsertEntry_Descr;
  ui::Label Label4;
  ui::ComboBox InsertEntry_ShortCut;
  ui::BitBtn InsertCancel_Button;
  ui::BitBtn InsertOk_Button;

  void InsertCancel_ButtonClick(ui::Control& sender);
  void FormShow(ui::Form& sender);
  void InsertOk_ButtonClick(ui::Control& sender);

 private:
  void FillCategoryCombo();
};
