// A picture: pixels in memory (a 32-bit DIB section), loaded from a Windows bitmap or a JPEG
// file (chosen by the extension, as the form designer's picture class does), from an embedded
// resource (RCDATA holding the file's bytes), or copied from another picture (a deep copy).
// It needs no control; an Image shows one.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

namespace ui {

class Picture {
 public:
  Picture() = default;
  Picture(const Picture& other) { Assign(other); }
  Picture& operator=(const Picture& other) { Assign(other); return *this; }
  ~Picture() { Clear(); }

  bool Empty() const { return bitmap_ == nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Clear();
  // A deep copy; an empty picture makes this one empty.
  void Assign(const Picture& other);

  // By the extension: ".bmp" a Windows bitmap, ".jpg"/".jpeg" a JPEG. Throws std::runtime_error
  // (or rt::IoError) when the file cannot be read or decoded, or the extension is unknown; the
  // picture stays as it was then.
  void LoadFromFile(const std::string& path);
  // The file bytes of a bitmap or JPEG (told apart by their first bytes). Throws as above.
  void LoadFromMemory(const void* data, size_t size);
  // An RCDATA resource of the program holding a .bmp or .jpg file. Throws when missing.
  void LoadFromResource(const std::string& name);
  // Writes a 24-bit Windows bitmap (tests, tools).
  void SaveToBitmapFile(const std::string& path) const;
  // A blank picture of the given size in one colour (0x00BBGGRR).
  void Create(int width, int height, COLORREF fill);

  // The colour at a pixel as COLORREF (0x00BBGGRR); CLR_INVALID outside or when empty.
  COLORREF Pixel(int x, int y) const;
  void SetPixel(int x, int y, COLORREF c);
  // The transparent colour of a transparent bitmap: its bottom-left pixel.
  COLORREF TransparentColor() const { return Pixel(0, height_ - 1); }

  // Draws the picture into dest (stretched to it), leaving the transparent colour out when
  // transparent is set.
  void Draw(HDC dc, const RECT& dest, bool transparent) const;
  // The same with the colour `key` left out.
  void DrawTransparent(HDC dc, const RECT& dest, COLORREF key) const;
  HBITMAP Handle() const { return bitmap_; }

 private:
  void Allocate(int width, int height);  // an uninitialised picture of this size
  void Swap(Picture& other);
  void DecodeBitmap(const unsigned char* data, size_t size);
  void DecodeJpeg(const unsigned char* data, size_t size);

  HBITMAP bitmap_ = nullptr;
  uint32_t* bits_ = nullptr;  // top-down rows of 0x00RRGGBB
  int width_ = 0, height_ = 0;
};

}  // namespace ui
