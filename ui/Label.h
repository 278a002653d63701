// A label: text painted by its parent, optionally transparent over pictures.
#pragma once
#include "Control.h"

namespace ui {

class Label : public GraphicControl {
 public:
  Label(WinControl* parent, const Props& props);

  bool Transparent = true;
  Align Alignment = Align::Left;
  bool WordWrap = false;
  // With auto size the label takes the size of its text when the text changes.
  bool AutoSize = false;

  void Paint(HDC dc) override;
  // The text's extent in the label's font.
  SIZE TextExtent() const;

 protected:
  void TextChanged() override;
};

}  // namespace ui
