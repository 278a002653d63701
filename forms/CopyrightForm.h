// Layout of TCopyrightForm, the about box: client 255 x 288, single fixed border, centred on the
// screen; the publisher's picture top left, the two links beside it, the about text below, OK.
#pragma once
#include "Form.h"
#include "Props.h"

namespace forms::Copyright {

inline ui::FormLayout Layout() {
  ui::FormLayout l;
  l.caption = "Velmoria έκδ.1.2";
  l.clientWidth = 255;
  l.clientHeight = 288;
  l.border = ui::BorderStyle::Single;
  l.icons = {true, false, false};
  l.position = ui::Position::ScreenCenter;
  l.font = ui::Font().Face("MS Sans Serif").Height(-11);
  return l;
}

inline constexpr char kPicture[] = "ABOUT_PICTURE";  // Image1, 81 x 81 (JPEG)
inline constexpr char kTextFile[] = "content\\copyright.rtf";

inline ui::Font LinkFont() { return ui::Font().Face("MS Sans Serif").Height(-11).Underline().TextColor(ui::clBlue); }
inline ui::Props BitBtn1() { return ui::Props("BitBtn1").At(88, 256, 80, 25).Caption("OK"); }
inline ui::Props CopyrightRTF() { return ui::Props("CopyrightRTF").At(8, 96, 239, 152).WithColor(ui::clBtnFace).NoTabStop(); }
inline ui::Props SiteLabel() { return ui::Props("SiteLabel").At(96, 40, 151, 14).WithFont(LinkFont()).WithCursor(ui::Cursor::HandPoint); }
inline ui::Props MailLabel() { return ui::Props("MailLabel").At(96, 60, 151, 14).WithFont(LinkFont()).WithCursor(ui::Cursor::HandPoint); }
inline ui::Props Image1() { return ui::Props("Image1").At(8, 8, 81, 81); }

}  // namespace forms::Copyright
