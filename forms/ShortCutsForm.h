// Layout of TShortCutsForm, the table of abbreviations: sizable, with the system menu and the
// maximise box, centred on the screen, 440 x 277 outside at first, at least 400 x 100; the grid
// fills the window above its OK button, and both follow its size.
#pragma once
#include "Form.h"
#include "Props.h"

namespace forms::ShortCuts {

inline constexpr int kWidth = 440, kHeight = 277;  // outer size at first
inline constexpr int kButtonRoom = 37;             // below the grid: the OK button's band

inline ui::FormLayout Layout() {
  ui::FormLayout l;
  l.caption = "Πίνακας Κυριοτέρων Συντομογραφιών";
  l.clientWidth = 432;
  l.clientHeight = 250;
  l.border = ui::BorderStyle::Sizeable;
  l.icons = {true, false, true};
  l.position = ui::Position::ScreenCenter;
  l.font = ui::Font().Face("MS Sans Serif").Height(-11);
  l.minWidth = 400;
  l.minHeight = 100;
  return l;
}

inline constexpr int kCodeWidth = 64, kDescriptionWidth = 481, kRowHeight = 18;

// Bounds for the client area the window has at first size.
inline ui::Props StringGrid1(int clientWidth, int clientHeight) {
  return ui::Props("StringGrid1").At(0, 0, clientWidth, clientHeight - kButtonRoom).NoTabStop()
      .Anchored(ui::Anchors::All());
}
inline ui::Props BitBtn1(int clientWidth, int clientHeight) {
  return ui::Props("BitBtn1").At(8, clientHeight - kButtonRoom + 6, clientWidth - 16, 25).Caption("OK")
      .Anchored(ui::Anchors().Top(false).Right().Bottom());
}

}  // namespace forms::ShortCuts
