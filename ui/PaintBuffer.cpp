#include "PaintBuffer.h"

#include <algorithm>

namespace ui {

PaintBuffer::~PaintBuffer() { Free(); }

void PaintBuffer::Free() {
  if (dc_ && original_) SelectObject(dc_, original_);
  if (bitmap_) DeleteObject(bitmap_);
  if (dc_) DeleteDC(dc_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  original_ = nullptr;
  width_ = height_ = 0;
}

HDC PaintBuffer::Get(HDC target, int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (!dc_ && !(dc_ = CreateCompatibleDC(target))) return nullptr;  // null on failure
  if (width > width_ || height > height_) {
    const int w = std::max(width, width_), h = std::max(height, height_);
    HBITMAP bigger = CreateCompatibleBitmap(target, w, h);  // null on failure
    if (!bigger) {
      Free();
      return nullptr;
    }
    const HGDIOBJ previous = SelectObject(dc_, bigger);
    if (!original_) original_ = previous;
    if (bitmap_) DeleteObject(bitmap_);
    bitmap_ = bigger;
    width_ = w;
    height_ = h;
  }
  SetViewportOrgEx(dc_, 0, 0, nullptr);
  SelectClipRgn(dc_, nullptr);
  return dc_;
}

}  // namespace ui
