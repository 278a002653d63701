// Layout of TMessageForm, the full-text search's prompt: client 239 x 158, single fixed border
// without border icons, centred on the main window, the button face, MS Sans Serif 11 pixels.
#pragma once
#include "Form.h"
#include "Props.h"

namespace forms::Message {

inline ui::FormLayout Layout() {
  ui::FormLayout l;
  l.caption = "Αναζήτηση στις Ερμηνείες";
  l.clientWidth = 239;
  l.clientHeight = 158;
  l.border = ui::BorderStyle::Single;
  l.icons = ui::BorderIcons::None();
  l.position = ui::Position::MainFormCenter;
  l.font = ui::Font().Face("MS Sans Serif").Height(-11);  // black, the default
  return l;
}

inline constexpr char kPicture[] = "DESCR_PICTURE";  // Image1, 45 x 45, transparent
inline constexpr char kOkGlyph[] = "GLYPH_OK2";       // two states: up, disabled
inline constexpr char kCancelGlyph[] = "GLYPH_CANCEL2";

inline ui::Props Image1() { return ui::Props("Image1").At(8, 8, 45, 45); }
inline ui::Props BitBtn1() { return ui::Props("BitBtn1").At(36, 124, 80, 25).Caption("ΟΚ"); }
inline ui::Props BitBtn2() { return ui::Props("BitBtn2").At(124, 124, 80, 25).Caption("Άκυρο"); }
inline ui::Props Label1() {
  return ui::Props("Label1").At(62, 12, 170, 16).Caption("Λέξη προς Αναζήτηση:")
      .WithFont(ui::Font().Face("MS Sans Serif").Height(-11).Bold());
}
inline ui::Props DescrSearch_Edit() { return ui::Props("DescrSearch_Edit").At(62, 32, 169, 21).WithColor(ui::clWindow); }
inline ui::Props Label2() {
  return ui::Props("Label2").At(8, 66, 120, 16).Caption("Σημείωση:")
      .WithFont(ui::Font().Face("MS Sans Serif").Height(-11).Underline());
}
inline ui::Props Memo1() { return ui::Props("Memo1").At(8, 84, 223, 32).WithColor(ui::clBtnFace); }

}  // namespace forms::Message
