#include "Panel.h"

namespace ui {

void Panel::Paint(HDC dc) {
  RECT r = {bounds_.left, bounds_.top, bounds_.Right(), bounds_.Bottom()};
  HBRUSH b = CreateSolidBrush(ToRgb(color_));
  FillRect(dc, &r, b);
  DeleteObject(b);
  if (bevel_ != Bevel::None) DrawEdge(dc, &r, bevel_ == Bevel::Lowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
}

}  // namespace ui
