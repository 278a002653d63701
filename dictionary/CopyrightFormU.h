// TCopyrightForm, the about box: the about text of the disc's content folder, read anew at each
// activation, the publisher's picture and two links that the shell opens: the web address and a
// new mail to the mail address.
#pragma once
#include "BitBtn.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "RichEdit.h"

// The publisher's addresses as the about box shows them: the web address without its scheme.
inline constexpr char PublisherWebAddress[] = "www.example.com";
inline constexpr char PublisherMailAddress[] = "velmoria@example.com";

class TCopyrightForm : public ui::Form {
 public:
  TCopyrightForm();

  ui::BitBtn BitBtn1;
  ui::RichEdit CopyrightRTF;
  ui::Label SiteLabel;
  ui::Label MailLabel;
  ui::Image Image1;

  void FormActivate(ui::Form& sender);
  void SiteLabelClick(ui::Control& sender);
  void MailLabelClick(ui::Control& sender);
};
