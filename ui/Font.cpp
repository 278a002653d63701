#include "Font.h"

#include <windows.h>

#include "Win32Text.h"

namespace ui {

uint32_t ToRgb(Color c) {
  if (c & kSystemColor) return GetSysColor(static_cast<int>(c & 0xFF));
  return c & 0xFFFFFF;
}

Font::Font() = default;
Font::Font(const Font& o)
    : face_(o.face_), height_(o.height_), bold_(o.bold_), italic_(o.italic_), underline_(o.underline_),
      fixedPitch_(o.fixedPitch_), color_(o.color_), charset_(o.charset_) {}
Font& Font::operator=(const Font& o) {
  if (this != &o) {
    Reset();
    face_ = o.face_;
    height_ = o.height_;
    bold_ = o.bold_;
    italic_ = o.italic_;
    underline_ = o.underline_;
    color_ = o.color_;
    charset_ = o.charset_;
    fixedPitch_ = o.fixedPitch_;
  }
  return *this;
}
Font::~Font() { Reset(); }

void Font::Reset() {
  if (handle_) DeleteObject(handle_);
  handle_ = nullptr;
}

Font& Font::Face(const std::string& face) { face_ = face; Reset(); return *this; }
Font& Font::Height(int height) { height_ = height; Reset(); return *this; }
Font& Font::Points(int points) {
  HDC dc = GetDC(nullptr);
  height_ = -MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), 72);
  ReleaseDC(nullptr, dc);
  Reset();
  return *this;
}
Font& Font::Bold(bool on) { bold_ = on; Reset(); return *this; }
Font& Font::Italic(bool on) { italic_ = on; Reset(); return *this; }
Font& Font::Underline(bool on) { underline_ = on; Reset(); return *this; }
Font& Font::TextColor(Color color) { color_ = color; return *this; }
Font& Font::FixedPitch(bool on) { fixedPitch_ = on; Reset(); return *this; }

HFONT Font::Handle() const {
  if (!handle_) {
    LOGFONTW lf = {};
    lf.lfHeight = height_;
    lf.lfWeight = bold_ ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = italic_;
    lf.lfUnderline = underline_;
    lf.lfCharSet = static_cast<BYTE>(charset_);
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = fixedPitch_ ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH;
    const std::wstring face = rt::Widen(face_);
    wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    handle_ = CreateFontIndirectW(&lf);  // NULL on failure: the control keeps the system font
  }
  return handle_;
}

}  // namespace ui
