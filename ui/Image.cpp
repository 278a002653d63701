#include "Image.h"

namespace ui {

Image::Image(WinControl* parent, const Props& props) : GraphicControl(parent) { Apply(props); }

void Image::SetPicture(const ui::Picture& picture) {
  picture_.Assign(picture);
  Invalidate();
}

void Image::LoadFromFile(const std::string& path) {
  picture_.LoadFromFile(path);
  Invalidate();
}

void Image::LoadFromResource(const std::string& name) {
  picture_.LoadFromResource(name);
  Invalidate();
}

void Image::Paint(HDC dc) {
  if (picture_.Empty()) return;
  RECT r = {bounds_.left, bounds_.top, bounds_.Right(), bounds_.Bottom()};
  if (!Stretch) {
    int left = bounds_.left, top = bounds_.top;
    if (Center) {
      left += (bounds_.width - picture_.Width()) / 2;
      top += (bounds_.height - picture_.Height()) / 2;
    }
    r = {left, top, left + picture_.Width(), top + picture_.Height()};
  }
  picture_.Draw(dc, r, Transparent);
}

}  // namespace ui
