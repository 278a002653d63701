#include "MessageFormU.h"

#include "MessageForm.h"

namespace L = forms::Message;

TMessageForm::TMessageForm()
    : Form(L::Layout()),
      Image1(this, L::Image1()),
      BitBtn1(this, L::BitBtn1(), ui::BitBtnKind::OK),
      BitBtn2(this, L::BitBtn2(), ui::BitBtnKind::Cancel),
      Label1(this, L::Label1()),
      DescrSearch_Edit(this, L::DescrSearch_Edit()),
      Label2(this, L::Label2()),
      Memo1(this, L::Memo1(), ui::Memo::Options().ReadOnly().Border(false).WantReturns(false)) {
  Image1.Transparent = true;
  try {
    Image1.LoadFromResource(L::kPicture);
    BitBtn1.LoadGlyphFromResource(L::kOkGlyph, 2);
    BitBtn2.LoadGlyphFromResource(L::kCancelGlyph, 2);
  } catch (...) {
    // The prompt works without its pictures.
  }
  DescrSearch_Edit.SetMaxLength(0);
  Memo1.SetLines({"Η αναζήτηση αυτή ίσως χρειαστεί", "μερικά λεπτά για να ολοκληρωθεί."});
  // The tab order: the edit, OK, Cancel, the note.
  SetWindowPos(DescrSearch_Edit.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetDefaultButton(&BitBtn1);
  SetCancelButton(&BitBtn2);
  SetActiveControl(&DescrSearch_Edit);
  FireCreate();
}
