// TConfirmUninstallForm, the confirmation of the uninstall; no code of its own.
#pragma once
#include "BitBtn.h"
#include "Edit.h"
#include "Form.h"
#include "Image.h"

class TConfirmUninstallForm : public ui::Form {
 public:
  TConfirmUninstallForm();

  ui::Image Image1;
  ui::Memo Memo1;
  ui::BitBtn BitBtn1;  // "Ναι": default, mrOk
  ui::BitBtn BitBtn2;  // "Όχι": cancel, mrCancel
};
