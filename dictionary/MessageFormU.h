// TMessageForm, the prompt of the full-text search: the word or phrase to look for in the entry
// texts. It has no behaviour of its own: the main window opens it and reads it. (The class
// library's message boxes are functions of ui/, so the name is ours alone.)
#pragma once
#include "BitBtn.h"
#include "Edit.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"

class TMessageForm : public ui::Form {
 public:
  TMessageForm();

  ui::Image Image1;
  ui::BitBtn BitBtn1;
  ui::BitBtn BitBtn2;
  ui::Label Label1;
  ui::Edit DescrSearch_Edit;
  ui::Label Label2;
  ui::Memo Memo1;
};
