#include "BitBtn.h"

#include "Form.h"
#include "Win32Text.h"

namespace ui {

BitBtn::BitBtn(WinControl* parent, const Props& props, BitBtnKind kind) : Button(parent, BS_OWNERDRAW) {
  SetKind(kind);
  Apply(props);  // a caption in the layout replaces the kind's
}

void BitBtn::SetKind(BitBtnKind kind) {
  kind_ = kind;
  if (kind == BitBtnKind::OK) {
    ModalResult = mrOk;
    if (text_.empty()) SetText("OK");
  } else if (kind == BitBtnKind::Cancel) {
    ModalResult = mrCancel;
    if (text_.empty()) SetText("Cancel");
  }
}

void BitBtn::SetGlyph(const ui::Picture& glyph, int numGlyphs) {
  glyph_.Assign(glyph);
  NumGlyphs = numGlyphs < 1 ? 1 : numGlyphs;
  Invalidate();
}

void BitBtn::LoadGlyphFromResource(const std::string& name, int numGlyphs) {
  ui::Picture p;
  p.LoadFromResource(name);
  SetGlyph(p, numGlyphs);
}

LRESULT BitBtn::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  // An owner-drawn button keeps no default look of its own: redraw when the focus moves, so the
  // frame of the button that Enter would press follows.
  if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS) {
    const LRESULT r = Default(msg, wp, lp);
    Invalidate();
    return r;
  }
  return Button::WndProc(msg, wp, lp);
}

void BitBtn::DrawKindGlyph(HDC dc, int x, int y, bool enabled) const {
  const COLORREF color = !enabled ? RGB(128, 128, 128) : kind_ == BitBtnKind::OK ? RGB(0, 140, 0) : RGB(200, 0, 0);
  HPEN pen = CreatePen(PS_SOLID, 3, color);
  HGDIOBJ old = SelectObject(dc, pen);
  if (kind_ == BitBtnKind::OK) {
    POINT pts[3] = {{x + 2, y + 8}, {x + 6, y + 12}, {x + 14, y + 3}};
    Polyline(dc, pts, 3);
  } else {
    MoveToEx(dc, x + 3, y + 3, nullptr);
    LineTo(dc, x + 13, y + 13);
    MoveToEx(dc, x + 13, y + 3, nullptr);
    LineTo(dc, x + 3, y + 13);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}

bool BitBtn::HandleDrawItem(DRAWITEMSTRUCT* item) {
  HDC dc = item->hDC;
  RECT r = item->rcItem;
  const bool pressed = (item->itemState & ODS_SELECTED) != 0;
  const bool focused = (item->itemState & ODS_FOCUS) != 0;
  const bool disabled = (item->itemState & ODS_DISABLED) != 0;
  Form* form = OwnerForm();
  const bool isDefault = focused || (form && form->DefaultButton() == this && !dynamic_cast<BitBtn*>(
                                                 WinControl::FromHandle(GetFocus())));
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  if (isDefault) {
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&r, -1, -1);
  }
  DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED | DFCS_FLAT : 0));
  if (pressed) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
  }

  // Glyph and caption, centred together; one pixel down and right while pressed.
  HGDIOBJ oldFont = SelectObject(dc, font_.Handle());
  const std::wstring caption = rt::Widen(text_);
  SIZE textSize = {0, 0};
  if (!caption.empty()) GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &textSize);
  int glyphW = 0, glyphH = 0;
  const bool kindGlyph = glyph_.Empty() && kind_ != BitBtnKind::Custom;
  if (!glyph_.Empty()) {
    glyphW = glyph_.Width() / NumGlyphs;
    glyphH = glyph_.Height();
  } else if (kindGlyph) {
    glyphW = glyphH = 16;
  }
  const int gap = glyphW && textSize.cx ? Spacing : 0;
  const int total = glyphW + gap + textSize.cx;
  const int shift = pressed ? 1 : 0;
  int x = item->rcItem.left + (item->rcItem.right - item->rcItem.left - total) / 2 + shift;
  const int midY = (item->rcItem.top + item->rcItem.bottom) / 2 + shift;
  if (!glyph_.Empty()) {
    int index = 0;
    if (disabled && NumGlyphs >= 2) index = 1;
    else if (pressed && NumGlyphs >= 3) index = 2;
    // One image of the strip: copy it out and draw it transparent.
    ui::Picture one;
    one.Create(glyphW, glyphH, 0);
    for (int gy = 0; gy < glyphH; ++gy)
      for (int gx = 0; gx < glyphW; ++gx) one.SetPixel(gx, gy, glyph_.Pixel(index * glyphW + gx, gy));
    RECT g = {x, midY - glyphH / 2, x + glyphW, midY - glyphH / 2 + glyphH};
    one.DrawTransparent(dc, g, glyph_.TransparentColor());  // the whole glyph's bottom-left colour
  } else if (kindGlyph) {
    DrawKindGlyph(dc, x, midY - 8, !disabled);
  }
  x += glyphW + gap;
  if (!caption.empty()) {
    SetBkMode(dc, TRANSPARENT);
    RECT t = {x, midY - textSize.cy / 2, x + textSize.cx, midY - textSize.cy / 2 + textSize.cy};
    if (disabled) {
      SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
      OffsetRect(&t, 1, 1);
      DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &t, DT_SINGLELINE | DT_NOPREFIX);
      OffsetRect(&t, -1, -1);
      SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    } else {
      SetTextColor(dc, ToRgb(font_.color()));
    }
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &t, DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, oldFont);
  if (focused) {
    RECT f = item->rcItem;
    InflateRect(&f, -4, -4);
    DrawFocusRect(dc, &f);
  }
  return true;
}

}  // namespace ui
