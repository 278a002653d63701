#include "SearchFormU.h"

#include "SearchForm.h"

namespace L = forms::Search;

TSearchForm::TSearchForm()
    : Form(L::Layout()),
      Label1(this, L::Label1()),
      Image1(this, L::Image1()),
      Start_Edit(this, L::Start_Edit()),
      Contain_edit(this, L::Contain_edit()),
      End_Edit(this, L::End_Edit()),
      Label2(this, L::Label2()),
      Label3(this, L::Label3()),
      Label4(this, L::Label4()),
      BitBtn1(this, L::BitBtn1(), ui::BitBtnKind::OK),
      BitBtn2(this, L::BitBtn2(), ui::BitBtnKind::Cancel),
      ShortCuts_Combo(this, L::ShortCuts_Combo()),
      Label5(this, L::Label5()) {
  Image1.Transparent = true;
  try {
    Image1.LoadFromResource(L::kPicture);
  } catch (...) {
    // The dialog works without its picture.
  }
  for (ui::Edit* e : {&Start_Edit, &Contain_edit, &End_Edit}) e->SetMaxLength(0);
  ShortCuts_Combo.SetDropDownCount(12);
  // The tab order: the three edits, the subject field, OK, Cancel.
  SetWindowPos(ShortCuts_Combo.Handle(), End_Edit.Handle(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetDefaultButton(&BitBtn1);
  SetCancelButton(&BitBtn2);
  SetActiveControl(&Start_Edit);
  FireCreate();
}
