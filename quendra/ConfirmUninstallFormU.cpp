#include "ConfirmUninstallFormU.h"

#include "ConfirmUninstallForm.h"

namespace L = forms::ConfirmUninstall;

TConfirmUninstallForm::TConfirmUninstallForm()
    : Form(L::Layout()),
      Image1(this, L::Image1()),
      Memo1(this, L::Memo1(), ui::Memo::Options().ReadOnly().Border(false).WantReturns(false)),
      BitBtn1(this, L::BitBtn1(), ui::BitBtnKind::OK),
      BitBtn2(this, L::BitBtn2(), ui::BitBtnKind::Cancel) {
  Image1.Transparent = true;
  try {
    Image1.LoadFromResource(L::kIcon);
    BitBtn1.LoadGlyphFromResource(L::kYesGlyph);
    BitBtn2.LoadGlyphFromResource(L::kNoGlyph);
  } catch (...) {
    // Without the pictures the dialog still works.
  }
  Memo1.SetLines({"Πρόκειται να απεγκατασταθεί ", "το Velmoria από το σκληρό ", "σας δίσκο. ", "",
                  "Να συνεχιστεί η διαδικασία;"});
  SetDefaultButton(&BitBtn1);
  SetCancelButton(&BitBtn2);
  SetActiveControl(&BitBtn1);
  FireCreate();
}
