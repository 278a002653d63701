// Layout of TConfirmUninstallForm: client 292 x 141, single fixed border, no border
// icons, centred on the main window.
#pragma once
#include "Form.h"
#include "Props.h"

namespace forms::ConfirmUninstall {

inline ui::FormLayout Layout() {
  ui::FormLayout l;
  l.caption = "Απεγκατάσταση Λεξικού";
  l.clientWidth = 292;
  l.clientHeight = 141;
  l.border = ui::BorderStyle::Single;
  l.icons = ui::BorderIcons::None();
  l.position = ui::Position::MainFormCenter;
  l.font = ui::Font().Face("MS Sans Serif").Points(8);
  return l;
}

inline constexpr char kIcon[] = "UNINSTALL_ICON";  // 45 x 45, transparent
inline constexpr char kYesGlyph[] = "GLYPH_OK";
inline constexpr char kNoGlyph[] = "GLYPH_CANCEL";

inline ui::Props Image1() { return ui::Props("Image1").At(12, 14, 45, 45); }
inline ui::Props Memo1() {
  return ui::Props("Memo1").At(68, 12, 216, 80).WithColor(ui::clBtnFace)
      .WithFont(ui::Font().Face("Tahoma").Points(8).Bold()).NoTabStop();
}
inline ui::Props BitBtn1() { return ui::Props("BitBtn1").At(62, 104, 80, 27).Caption("Ναι"); }
inline ui::Props BitBtn2() { return ui::Props("BitBtn2").At(150, 104, 80, 27).Caption("Όχι"); }

}  // namespace forms::ConfirmUninstall
