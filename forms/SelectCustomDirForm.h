// Layout of TSelectCustomDirForm: client 477 x 218, single fixed border, no border
// icons, MS Sans Serif 8 pt, centred on the main window.
#pragma once
#include "Form.h"
#include "Props.h"

namespace forms::SelectCustomDir {

inline ui::FormLayout Layout() {
  ui::FormLayout l;
  l.caption = "Επιλογή Φακέλου για Επεξεργασμένα Λήμματα";
  l.clientWidth = 477;
  l.clientHeight = 218;
  l.border = ui::BorderStyle::Single;
  l.icons = ui::BorderIcons::None();
  l.position = ui::Position::MainFormCenter;
  l.font = ui::Font().Face("MS Sans Serif").Points(8);
  return l;
}

// Pictures (resources of forms/pictures.rc).
inline constexpr char kNotePad[] = "NOTEPAD";     // Image1, 64 x 64
inline constexpr char kComputer[] = "COMPUTER";   // Image2, 96 x 96
inline constexpr char kOkGlyph[] = "GLYPH_OK";
inline constexpr char kCancelGlyph[] = "GLYPH_CANCEL";

inline ui::Props Image1() { return ui::Props("Image1").At(24, 24, 64, 64); }
inline ui::Props MsgMemo() { return ui::Props("MsgMemo").At(112, 6, 357, 86).WithColor(ui::clBtnFace); }
inline ui::Props Dir_Edit() { return ui::Props("Dir_Edit").At(176, 96, 293, 21); }
inline ui::Props Label1() { return ui::Props("Label1").At(120, 99, 54, 16).Caption("Φάκελος"); }
inline ui::Props BitBtn1() { return ui::Props("BitBtn1").At(8, 182, 74, 28).Caption("OK"); }
inline ui::Props BitBtn2() { return ui::Props("BitBtn2").At(88, 182, 74, 28).Caption("Άκυρο"); }
inline ui::Props DriveComboBox1() { return ui::Props("DriveComboBox1").At(8, 122, 154, 22); }
inline ui::Props DirectoryListBox1() { return ui::Props("DirectoryListBox1").At(176, 122, 293, 88); }
inline ui::Props Image2() { return ui::Props("Image2").At(8, 8, 96, 96); }

}  // namespace forms::SelectCustomDir
