// The bitmap button: an owner-drawn BUTTON with a glyph left of its caption. The glyph may hold
// NumGlyphs images side by side (1 up, 2 disabled, 3 pressed, as the form designer's bitmap
// button has them); its bottom-left colour is transparent. Kinds OK and Cancel bring their modal
// result, a default caption and a drawn glyph (green check mark, red cross) when none is given.
#pragma once
#include "Button.h"
#include "Picture.h"

namespace ui {

enum class BitBtnKind { Custom, OK, Cancel };

class BitBtn : public Button {
 public:
  BitBtn(WinControl* parent, const Props& props, BitBtnKind kind = BitBtnKind::Custom);

  void SetKind(BitBtnKind kind);
  int NumGlyphs = 1;
  int Spacing = 4;  // pixels between glyph and caption
  // A copy of glyph; with several images, NumGlyphs says how many.
  void SetGlyph(const ui::Picture& glyph, int numGlyphs = 1);
  void LoadGlyphFromResource(const std::string& name, int numGlyphs = 1);
  const ui::Picture& Glyph() const { return glyph_; }

 protected:
  bool HandleDrawItem(DRAWITEMSTRUCT* item) override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  void DrawKindGlyph(HDC dc, int x, int y, bool enabled) const;
  BitBtnKind kind_ = BitBtnKind::Custom;
  ui::Picture glyph_;
};

}  // namespace ui
