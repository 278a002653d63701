// A bitmap to paint into before a window is painted, so that pictures and text over them do not
// flicker. It is kept from one paint to the next and grows as needed: the main window paints at
// every keystroke, and making a memory context and a bitmap each time costs more under Wine than
// the painting itself.
#pragma once
#include <windows.h>

namespace ui {

class PaintBuffer {
 public:
  PaintBuffer() = default;
  ~PaintBuffer();
  PaintBuffer(const PaintBuffer&) = delete;
  PaintBuffer& operator=(const PaintBuffer&) = delete;

  // A memory context compatible with `target` whose bitmap is at least width x height, its
  // origin and clipping reset; nullptr when the system gives none (then paint `target` itself).
  HDC Get(HDC target, int width, int height);

 private:
  void Free();
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ original_ = nullptr;  // the context's own bitmap, put back before it is deleted
  int width_ = 0, height_ = 0;
};

}  // namespace ui
