#include "CopyrightFormU.h"

#include "CopyrightForm.h"
#include "MainLinks.h"

namespace L = forms::Copyright;

TCopyrightForm::TCopyrightForm()
    : Form(L::Layout()),
      BitBtn1(this, L::BitBtn1(), ui::BitBtnKind::OK),
      CopyrightRTF(this, L::CopyrightRTF(), ui::RichEdit::Options().ReadOnly().VScroll()),
      SiteLabel(this, L::SiteLabel().Caption(PublisherWebAddress)),
      MailLabel(this, L::MailLabel().Caption(PublisherMailAddress)),
      Image1(this, L::Image1()) {
  Image1.Transparent = true;
  try {
    Image1.LoadFromResource(L::kPicture);
  } catch (...) {
    // The box works without its picture.
  }
  SetDefaultButton(&BitBtn1);
  SetCancelButton(&BitBtn1);
  SetActiveControl(&BitBtn1);
  OnActivate = ui::Handler(this, &TCopyrightForm::FormActivate);
  SiteLabel.OnClick = ui::Handler(this, &TCopyrightForm::SiteLabelClick);
  MailLabel.OnClick = ui::Handler(this, &TCopyrightForm::MailLabelClick);
  FireCreate();
}

void TCopyrightForm::FormActivate(ui::Form&) {
  try {
    CopyrightRTF.LoadFromFile(L::kTextFile);
  } catch (...) {
    // Without the file the text stays as it was.
  }
}

void TCopyrightForm::SiteLabelClick(ui::Control&) {
  try {
    ShellOpenOrReport(Handle(), std::string("http://") + PublisherWebAddress, "",
                "Δεν είναι δυνατή η ενεργοποίηση του προγράμματος περιήγησης στο διαδίκτυο");
  } catch (...) {
  }
}

void TCopyrightForm::MailLabelClick(ui::Control&) {
  try {
    ShellOpenOrReport(Handle(), std::string("mailto:") + PublisherMailAddress, "",
                "Δεν είναι δυνατή η ενεργοποίηση του προγράμματος διαχείρισης email");
  } catch (...) {
  }
}
