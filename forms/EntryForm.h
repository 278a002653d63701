// Layout of TEntryForm, Quendra's presentation window: client 750 x 470, single
// fixed border, no border icons, centred on the screen, the active-border colour.
#pragma once
#include <string>

#include "Form.h"
#include "Props.h"

namespace forms::Entry {

inline ui::FormLayout Layout() {
  ui::FormLayout l;
  l.caption = "Εκδόσεις Dorvaki";
  l.clientWidth = 750;
  l.clientHeight = 470;
  l.border = ui::BorderStyle::Single;
  l.icons = ui::BorderIcons::None();
  l.position = ui::Position::ScreenCenter;
  l.color = ui::clActiveBorder;
  l.font = ui::Font().Face("Tahoma").Points(8);
  return l;
}

// Pictures (resources of forms/pictures.rc).
inline constexpr char kBackground[] = "ENTRY_BACKGROUND";  // JPEG, 750 x 470
inline constexpr char kLogo[] = "ENTRY_LOGO";              // 333 x 57, transparent
inline constexpr char kRule[] = "ENTRY_RULE";              // 750 x 2
inline constexpr char kInstallIcon[] = "ENTRY_INSTALL";    // 18 x 18, transparent
inline constexpr char kCloseGlyph[] = "GLYPH_CLOSE";

inline ui::Props EntryImage() { return ui::Props("EntryImage").At(0, 0, 750, 470).Anchored(ui::Anchors::All()); }
inline ui::Props DorvImage1() {
  return ui::Props("DorvImage1").At(4, 6, 333, 57).Hint("Παρουσίαση Εκδόσεων Dorvaki", true);
}
inline ui::Props EntryLineImage() { return ui::Props("EntryLineImage").At(0, 64, 750, 2).Anchored(ui::Anchors().Right()); }
inline ui::Props DorvTitle() {
  return ui::Props("DorvTitle").At(4, 88, 201, 16).WithColor(ui::clNavy)
      .WithFont(ui::Font().Face("Tahoma").Points(8).Bold().TextColor(ui::clWindow)).Hidden();
}
// Menu entry n (1..9): each overlaps the next by one pixel; the last one is taller.
inline ui::Props MenuImage(int n) {
  return ui::Props("MenuImage" + std::to_string(n))
      .At(4, 104 + 36 * (n - 1), 201, n == 9 ? 49 : 37)
      .WithTag(n).WithCursor(ui::Cursor::HandPoint).Hidden();
}
inline ui::Props PresRTF() { return ui::Props("PresRTF").At(208, 84, 282, 321).WithColor(0x00FFEAD6).Hidden(); }
inline ui::Props PresImage() { return ui::Props("PresImage").At(495, 84, 249, 321).Hidden(); }
inline ui::Props InstallImage() {
  return ui::Props("InstallImage").At(224, 418, 18, 18).WithCursor(ui::Cursor::HandPoint);
}
inline ui::Font CommandFont() { return ui::Font().Face("Tahoma").Points(9).TextColor(ui::clNavy); }
inline ui::Props InstallLabel() {
  return ui::Props("InstallLabel").At(248, 420, 250, 16).Caption("Εγκατάσταση στον σκληρό δίσκο")
      .WithCursor(ui::Cursor::HandPoint).WithFont(CommandFont()).Hidden();
}
inline ui::Props UninstallLabel() {
  return ui::Props("UninstallLabel").At(248, 420, 250, 16).Caption("Απεγκατάσταση από τον σκληρό δίσκο")
      .WithCursor(ui::Cursor::HandPoint).WithFont(CommandFont()).Hidden();
}
inline ui::Props EntryClose_Button() {
  return ui::Props("EntryClose_Button").At(506, 416, 161, 25).Caption("Κλείσιμο");
}

}  // namespace forms::Entry
