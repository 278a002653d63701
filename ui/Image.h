// The picture control: shows a Picture, at its natural size from the top left or stretched over
// the control, transparent (the bitmap's bottom-left colour left out) or not. Painted by its
// parent; OnClick and OnMouseMove come from the parent's mouse routing, the cursor from Props.
#pragma once
#include "Control.h"
#include "Picture.h"

namespace ui {

class Image : public GraphicControl {
 public:
  Image(WinControl* parent, const Props& props);

  bool Stretch = false;
  bool Transparent = false;
  bool Center = false;  // natural size, centred in the control

  // The picture shown; after changing it through GetPicture() call Invalidate().
  ui::Picture& GetPicture() { return picture_; }
  const ui::Picture& GetPicture() const { return picture_; }
  // A copy of picture (not a shared one); an empty picture clears the control.
  void SetPicture(const ui::Picture& picture);
  void LoadFromFile(const std::string& path);
  void LoadFromResource(const std::string& name);

  void Paint(HDC dc) override;

 private:
  ui::Picture picture_;
};

}  // namespace ui
