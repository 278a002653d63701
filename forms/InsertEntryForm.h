// Layout of TInsertEntryFrm, the entry editor: client 367 x 233, single fixed border without
// border icons, centred on the main window, the button face, MS Sans Serif 11 pixels.
#pragma once
#include "Form.h"
#include "Props.h"

namespace forms::InsertEntry {

inline constexpr char kInsertCaption[] = "Εισαγωγή Νέου Λήμματος";
inline constexpr char kUpdateCaption[] = "Μεταβολή Λήμματος";
inline constexpr char kInsertButton[] = "Εισαγωγή";
inline constexpr char kUpdateButton[] = "Ok";
inline constexpr ui::Color kFieldColor = 0x00FFFFFA;  // the edit's and the memo's at every show
inline constexpr ui::Color kTeal = 0x808000;
inline constexpr int kHeadwordLength = 80;
inline constexpr char kOkGlyph[] = "GLYPH_OK2";  // two states: up, disabled
inline constexpr char kCancelGlyph[] = "GLYPH_CANCEL2";

inline ui::FormLayout Layout() {
  ui::FormLayout l;
  l.caption = kInsertCaption;
  l.clientWidth = 367;
  l.clientHeight = 233;
  l.border = ui::BorderStyle::Single;
  l.icons = ui::BorderIcons::None();
  l.position = ui::Position::MainFormCenter;
  l.font = ui::Font().Face("MS Sans Serif").Height(-11);
  return l;
}

inline ui::Font BoldFont() { return ui::Font().Face("MS Sans Serif").Height(-11).Bold(); }
inline ui::Props InsertEntry_Text() {
  return ui::Props("InsertEntry_Text").At(8, 26, 190, 21)
      .WithFont(ui::Font().Face("MS Sans Serif").Height(-11).TextColor(kTeal)).WithColor(kFieldColor);
}
inline ui::Props Label1() { return ui::Props("Label1").At(8, 8, 190, 16).Caption("Λήμμα").WithFont(BoldFont()); }
inline ui::Props Label2() { return ui::Props("Label2").At(8, 54, 190, 16).Caption("Περιγραφή").WithFont(BoldFont()); }
inline ui::Props InsertEntry_Descr() {
  return ui::Props("InsertEntry_Descr").At(8, 72, 351, 118)
      .WithFont(ui::Font().Face("Courier New").Height(-13).FixedPitch()).WithColor(kFieldColor);
}
inline ui::Props Label4() { return ui::Props("Label4").At(206, 8, 153, 16).Caption("Κατηγορία").WithFont(BoldFont()); }
inline ui::Props InsertEntry_ShortCut() {
  return ui::Props("InsertEntry_ShortCut").At(206, 26, 153, 21)
      .WithFont(ui::Font().Face("MS Sans Serif").Height(-11).TextColor(ui::clMaroon)).WithColor(ui::clWindow);
}
inline ui::Props InsertCancel_Button() { return ui::Props("InsertCancel_Button").At(190, 200, 90, 25).Caption("Ακύρωση"); }
inline ui::Props InsertOk_Button() { return ui::Props("InsertOk_Button").At(88, 200, 90, 25).Caption(kInsertButton); }

}  // namespace forms::InsertEntry
