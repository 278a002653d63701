#include "Picture.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "Files.h"
#include "Text1253.h"

extern "C" {
#include <jpeglib.h>
}

namespace ui {
namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string ReadFileBytes(const std::string& path) {
  rt::ByteFile f = rt::ByteFile::OpenRead(path);  // throws rt::IoError
  std::string bytes(static_cast<size_t>(f.Size()), '\0');
  bytes.resize(f.BlockRead(bytes.data(), bytes.size()));
  f.Close();
  return bytes;
}

// libjpeg reports fatal errors through error_exit; it must not return, so it jumps back.
struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf back;
};

void JpegErrorExit(j_common_ptr cinfo) {
  auto* e = reinterpret_cast<JpegError*>(cinfo->err);
  std::longjmp(e->back, 1);
}

void JpegNoOutput(j_common_ptr) {}

// A memory DC with a bitmap selected, undone on every exit.
struct SelectedDC {
  HDC dc;
  HGDIOBJ old;
  explicit SelectedDC(HBITMAP bmp) : dc(CreateCompatibleDC(nullptr)), old(SelectObject(dc, bmp)) {}
  ~SelectedDC() {
    SelectObject(dc, old);
    DeleteDC(dc);
  }
};

}  // namespace

void Picture::Clear() {
  if (bitmap_) DeleteObject(bitmap_);
  bitmap_ = nullptr;
  bits_ = nullptr;
  width_ = height_ = 0;
}

void Picture::Swap(Picture& o) {
  std::swap(bitmap_, o.bitmap_);
  std::swap(bits_, o.bits_);
  std::swap(width_, o.width_);
  std::swap(height_, o.height_);
}

void Picture::Allocate(int width, int height) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
    throw std::runtime_error("Invalid picture size");
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;  // top-down
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);  // NULL on failure
  if (!bmp || !bits) throw std::runtime_error("Cannot create a picture");
  Clear();
  bitmap_ = bmp;
  bits_ = static_cast<uint32_t*>(bits);
  width_ = width;
  height_ = height;
}

void Picture::Create(int width, int height, COLORREF fill) {
  Picture p;
  p.Allocate(width, height);
  const uint32_t px = (GetRValue(fill) << 16) | (GetGValue(fill) << 8) | GetBValue(fill);
  for (int i = 0; i < width * height; ++i) p.bits_[i] = px;
  Swap(p);
}

void Picture::Assign(const Picture& other) {
  if (&other == this) return;
  if (other.Empty()) {
    Clear();
    return;
  }
  Picture p;
  p.Allocate(other.width_, other.height_);
  GdiFlush();
  std::memcpy(p.bits_, other.bits_, static_cast<size_t>(other.width_) * other.height_ * 4);
  Swap(p);
}

COLORREF Picture::Pixel(int x, int y) const {
  if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  GdiFlush();
  const uint32_t p = bits_[static_cast<size_t>(y) * width_ + x];
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

void Picture::SetPixel(int x, int y, COLORREF c) {
  if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  GdiFlush();
  bits_[static_cast<size_t>(y) * width_ + x] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

void Picture::LoadFromFile(const std::string& path) {
  const std::string lower = cp1253::LowerAZ(path);
  const bool bmp = EndsWith(lower, ".bmp");
  const bool jpg = EndsWith(lower, ".jpg") || EndsWith(lower, ".jpeg");
  if (!bmp && !jpg) throw std::runtime_error("Unknown picture file extension: " + path);
  const std::string bytes = ReadFileBytes(path);
  Picture p;
  if (bmp) p.DecodeBitmap(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  else p.DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  Swap(p);
}

void Picture::LoadFromMemory(const void* data, size_t size) {
  const auto* b = static_cast<const unsigned char*>(data);
  Picture p;
  if (size >= 2 && b[0] == 'B' && b[1] == 'M') p.DecodeBitmap(b, size);
  else if (size >= 2 && b[0] == 0xFF && b[1] == 0xD8) p.DecodeJpeg(b, size);
  else throw std::runtime_error("Unknown picture format");
  Swap(p);
}

void Picture::LoadFromResource(const std::string& name) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC res = FindResourceA(module, name.c_str(), MAKEINTRESOURCEA(10));  // RT_RCDATA; NULL when missing
  if (!res) throw std::runtime_error("Missing picture resource " + name);
  HGLOBAL handle = LoadResource(module, res);
  const void* data = handle ? LockResource(handle) : nullptr;
  if (!data) throw std::runtime_error("Cannot load picture resource " + name);
  LoadFromMemory(data, SizeofResource(module, res));
}

void Picture::DecodeBitmap(const unsigned char* data, size_t size) {
  // Every size is checked against the file before anything is read: a damaged picture on the disc
  // is an error, never a read past the data.
  constexpr size_t kFileHeader = sizeof(BITMAPFILEHEADER);
  constexpr int kMaxSide = 16384;
  if (size < kFileHeader + sizeof(BITMAPCOREHEADER)) throw std::runtime_error("Bitmap too short");
  BITMAPFILEHEADER fh;
  std::memcpy(&fh, data, sizeof fh);
  if (fh.bfType != 0x4D42 || fh.bfOffBits >= size || fh.bfOffBits < kFileHeader + sizeof(BITMAPCOREHEADER))
    throw std::runtime_error("Not a Windows bitmap");
  DWORD headerSize;
  std::memcpy(&headerSize, data + kFileHeader, sizeof headerSize);
  const bool core = headerSize == sizeof(BITMAPCOREHEADER);
  if (!core && (headerSize < sizeof(BITMAPINFOHEADER) || kFileHeader + headerSize > fh.bfOffBits))
    throw std::runtime_error("Unsupported bitmap header");
  // The info header with its colour table, copied so that it is aligned.
  std::vector<unsigned char> info(data + kFileHeader, data + fh.bfOffBits);
  long width, height;
  unsigned bits, compression = BI_RGB, colours, entry;
  size_t masks = 0;
  if (core) {
    BITMAPCOREHEADER ch;
    std::memcpy(&ch, info.data(), sizeof ch);
    width = ch.bcWidth;
    height = ch.bcHeight;
    bits = ch.bcBitCount;
    colours = bits <= 8 ? 1u << bits : 0;
    entry = 3;
  } else {
    BITMAPINFOHEADER ih;
    std::memcpy(&ih, info.data(), sizeof ih);
    width = ih.biWidth;
    height = ih.biHeight < 0 ? -static_cast<long>(ih.biHeight) : ih.biHeight;
    bits = ih.biBitCount;
    compression = ih.biCompression;
    colours = ih.biClrUsed ? ih.biClrUsed : (bits <= 8 ? 1u << bits : 0);
    entry = 4;
    if (compression == BI_BITFIELDS && headerSize == sizeof(BITMAPINFOHEADER)) masks = 12;
  }
  if (compression != BI_RGB && compression != BI_BITFIELDS) throw std::runtime_error("Compressed bitmaps are not read");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    throw std::runtime_error("Unsupported bitmap depth");
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || (bits <= 8 && colours > 256u))
    throw std::runtime_error("Unsupported bitmap size");
  if (headerSize + masks + static_cast<size_t>(colours) * entry > info.size())
    throw std::runtime_error("Bitmap colour table cut short");
  const size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
  if (size - fh.bfOffBits < stride * static_cast<size_t>(height)) throw std::runtime_error("Bitmap cut short");
  Allocate(static_cast<int>(width), static_cast<int>(height));
  HDC screen = GetDC(nullptr);
  const int rows = SetDIBits(screen, bitmap_, 0, static_cast<UINT>(height), data + fh.bfOffBits,
                             reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS);  // 0 on failure
  ReleaseDC(nullptr, screen);
  if (rows == 0) throw std::runtime_error("Cannot decode the bitmap");
}

void Picture::DecodeJpeg(const unsigned char* data, size_t size) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegErrorExit;
  err.mgr.output_message = JpegNoOutput;
  std::vector<unsigned char> row;
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  if (setjmp(err.back)) {
    jpeg_destroy_decompress(&cinfo);
    throw std::runtime_error("Cannot decode the JPEG picture");
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > 8192 || cinfo.image_height > 8192) {
    jpeg_destroy_decompress(&cinfo);
    throw std::runtime_error("Unsupported JPEG picture size");
  }
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  width = static_cast<int>(cinfo.output_width);
  height = static_cast<int>(cinfo.output_height);
  try {
    pixels.resize(static_cast<size_t>(width) * height);
    row.resize(static_cast<size_t>(width) * 3);
  } catch (...) {
    jpeg_destroy_decompress(&cinfo);
    throw;
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    const int y = static_cast<int>(cinfo.output_scanline);
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&cinfo, rows, 1);
    for (int x = 0; x < width; ++x)
      pixels[static_cast<size_t>(y) * width + x] =
          (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  Allocate(width, height);
  std::memcpy(bits_, pixels.data(), pixels.size() * 4);
}

void Picture::SaveToBitmapFile(const std::string& path) const {
  if (Empty()) throw std::runtime_error("Empty picture");
  const int stride = (width_ * 3 + 3) & ~3;
  BITMAPFILEHEADER fh = {};
  BITMAPINFOHEADER ih = {};
  ih.biSize = sizeof ih;
  ih.biWidth = width_;
  ih.biHeight = height_;
  ih.biPlanes = 1;
  ih.biBitCount = 24;
  ih.biSizeImage = static_cast<DWORD>(stride * height_);
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof fh + sizeof ih;
  fh.bfSize = fh.bfOffBits + ih.biSizeImage;
  std::string out(reinterpret_cast<const char*>(&fh), sizeof fh);
  out.append(reinterpret_cast<const char*>(&ih), sizeof ih);
  GdiFlush();
  for (int y = height_ - 1; y >= 0; --y) {
    std::string line(static_cast<size_t>(stride), '\0');
    for (int x = 0; x < width_; ++x) {
      const uint32_t p = bits_[static_cast<size_t>(y) * width_ + x];
      line[x * 3] = static_cast<char>(p & 0xFF);
      line[x * 3 + 1] = static_cast<char>((p >> 8) & 0xFF);
      line[x * 3 + 2] = static_cast<char>((p >> 16) & 0xFF);
    }
    out += line;
  }
  rt::ByteFile f = rt::ByteFile::Rewrite(path);
  f.BlockWrite(out.data(), out.size());
  f.Close();
}

void Picture::DrawTransparent(HDC dc, const RECT& d, COLORREF key) const {
  if (Empty()) return;
  SelectedDC src(bitmap_);
  // TransparentBlt: FALSE on failure, then the picture is drawn as it is.
  if (!TransparentBlt(dc, d.left, d.top, d.right - d.left, d.bottom - d.top, src.dc, 0, 0, width_, height_, key))
    Draw(dc, d, false);
}

void Picture::Draw(HDC dc, const RECT& d, bool transparent) const {
  if (Empty()) return;
  if (transparent) {
    DrawTransparent(dc, d, TransparentColor());
    return;
  }
  SelectedDC src(bitmap_);
  const int w = d.right - d.left, h = d.bottom - d.top;
  if (w <= 0 || h <= 0) return;
  // Only the source pixels that cover the clip box are stretched: a small repaint over a large
  // picture costs a small stretch. [sx, sr) x [sy, sb) are whole source pixels; [dl, dr) x
  // [dt, db) is where the full stretch puts them.
  RECT part = d, clip;
  const int clipKind = GetClipBox(dc, &clip);  // ERROR (0) or NULLREGION: draw the whole
  if (clipKind != ERROR && clipKind != NULLREGION && !IntersectRect(&part, &d, &clip)) return;
  const auto scale = [](long long v, long long num, long long den, bool up) {
    return static_cast<int>(up ? (v * num + den - 1) / den : v * num / den);
  };
  const int sx = scale(part.left - d.left, width_, w, false), sr = scale(part.right - d.left, width_, w, true);
  const int sy = scale(part.top - d.top, height_, h, false), sb = scale(part.bottom - d.top, height_, h, true);
  const int dl = d.left + scale(sx, w, width_, false), dr = d.left + scale(sr, w, width_, false);
  const int dt = d.top + scale(sy, h, height_, false), db = d.top + scale(sb, h, height_, false);
  const int oldMode = SetStretchBltMode(dc, w == width_ && h == height_ ? COLORONCOLOR : HALFTONE);
  POINT origin;
  SetBrushOrgEx(dc, 0, 0, &origin);
  StretchBlt(dc, dl, dt, dr - dl, db - dt, src.dc, sx, sy, sr - sx, sb - sy, SRCCOPY);
  SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
  SetStretchBltMode(dc, oldMode);
}

}  // namespace ui
