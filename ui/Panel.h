// The panel as the programs use it: a coloured area with a bevel, painted by its parent under the
// windows that stand on it (a frame around an edit without border).
#pragma once
#include "Control.h"

namespace ui {

enum class Bevel { None, Lowered, Raised };

class Panel : public GraphicControl {
 public:
  Panel(WinControl* parent, const Props& props, Bevel bevel) : GraphicControl(parent), bevel_(bevel) { Apply(props); }
  void Paint(HDC dc) override;

 private:
  Bevel bevel_;
};

}  // namespace ui
