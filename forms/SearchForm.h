// Layout of TSearchForm, the search dialog: client 260 x 217, single fixed border without border
// icons, centred on the main window, the button face, MS Sans Serif 11 pixels.
#pragma once
#include "Form.h"
#include "Props.h"

namespace forms::Search {

inline ui::FormLayout Layout() {
  ui::FormLayout l;
  l.caption = "Κριτήρια Αναζήτησης Λημμάτων";
  l.clientWidth = 260;
  l.clientHeight = 217;
  l.border = ui::BorderStyle::Single;
  l.icons = ui::BorderIcons::None();
  l.position = ui::Position::MainFormCenter;
  l.font = ui::Font().Face("MS Sans Serif").Height(-11);
  return l;
}

inline constexpr char kPicture[] = "SEARCH_PICTURE";  // Image1, 45 x 37, transparent

inline ui::Font BoldFont() { return ui::Font().Face("MS Sans Serif").Height(-11).Bold(); }
inline ui::Props Label1() { return ui::Props("Label1").At(60, 20, 192, 16).Caption("Αναζήτηση των Λημμάτων που:"); }
inline ui::Props Image1() { return ui::Props("Image1").At(8, 8, 45, 37); }
inline ui::Props Start_Edit() { return ui::Props("Start_Edit").At(118, 54, 134, 21).WithColor(ui::clWindow); }
inline ui::Props Contain_edit() { return ui::Props("Contain_edit").At(118, 80, 134, 21).WithColor(ui::clWindow); }
inline ui::Props End_Edit() { return ui::Props("End_Edit").At(118, 106, 134, 21).WithColor(ui::clWindow); }
inline ui::Props Label2() { return ui::Props("Label2").At(8, 57, 108, 16).Caption("Αρχίζουν με:").WithFont(BoldFont()); }
inline ui::Props Label3() { return ui::Props("Label3").At(8, 83, 108, 16).Caption("Περιέχουν:").WithFont(BoldFont()); }
inline ui::Props Label4() { return ui::Props("Label4").At(8, 109, 108, 16).Caption("Καταλήγουν σε:").WithFont(BoldFont()); }
inline ui::Props BitBtn1() { return ui::Props("BitBtn1").At(44, 184, 80, 25).Caption("OK"); }
inline ui::Props BitBtn2() { return ui::Props("BitBtn2").At(136, 184, 80, 25).Caption("Άκυρο"); }
inline ui::Props ShortCuts_Combo() {
  return ui::Props("ShortCuts_Combo").At(8, 152, 244, 21).Hint("Επιλογή Επιστήμης")
      .WithFont(ui::Font().Face("MS Sans Serif").Height(-11).TextColor(ui::clMaroon)).WithColor(ui::clWindow);
}
inline ui::Props Label5() {
  return ui::Props("Label5").At(8, 135, 244, 16).Caption("Ανήκουν στην Κατηγορία:").WithFont(BoldFont());
}

}  // namespace forms::Search
