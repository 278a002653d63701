#include "Label.h"

#include "Win32Text.h"

namespace ui {

Label::Label(WinControl* parent, const Props& props) : GraphicControl(parent) {
  Apply(props);
}

SIZE Label::TextExtent() const {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font_.Handle());
  const std::wstring text = rt::Widen(text_);
  SIZE size = {0, 0};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return size;
}

void Label::TextChanged() {
  if (AutoSize) {
    const SIZE s = TextExtent();
    SetBounds(bounds_.left, bounds_.top, s.cx, s.cy);
  }
}

void Label::Paint(HDC dc) {
  RECT r = {bounds_.left, bounds_.top, bounds_.Right(), bounds_.Bottom()};
  if (!Transparent && color_ != clNone) {
    HBRUSH b = CreateSolidBrush(ToRgb(color_));
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
  HGDIOBJ old = SelectObject(dc, font_.Handle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ToRgb(enabled_ ? font_.color() : clGray));
  UINT format = DT_NOPREFIX | (WordWrap ? DT_WORDBREAK : DT_SINGLELINE);
  if (Alignment == Align::Center) format |= DT_CENTER;
  if (Alignment == Align::Right) format |= DT_RIGHT;
  const std::wstring text = rt::Widen(text_);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
  SelectObject(dc, old);
}

}  // namespace ui
