// Small value types of the class library: geometry, colours, cursors, modal results, key state.
#pragma once
#include <cstdint>
#include <string>

namespace ui {

struct Bounds {
  int left = 0, top = 0, width = 0, height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool Contains(int x, int y) const { return x >= left && x < Right() && y >= top && y < Bottom(); }
};

// A colour as the form files write it: 0x00BBGGRR, or a system colour (0x80000000 | COLOR_xxx).
using Color = uint32_t;
constexpr Color kSystemColor = 0x80000000u;
constexpr Color clBlack = 0x000000, clMaroon = 0x000080, clNavy = 0x800000, clWhite = 0xFFFFFF,
                clGreen = 0x008000, clRed = 0x0000FF, clSilver = 0xC0C0C0, clGray = 0x808080,
                clBlue = 0xFF0000;
constexpr Color clNone = 0x1FFFFFFFu;                 // no colour: transparent
constexpr Color clBtnFace = kSystemColor | 15;        // COLOR_BTNFACE
constexpr Color clWindow = kSystemColor | 5;          // COLOR_WINDOW
constexpr Color clWindowText = kSystemColor | 8;      // COLOR_WINDOWTEXT
constexpr Color clActiveBorder = kSystemColor | 10;   // COLOR_ACTIVEBORDER
constexpr Color clInfoBk = kSystemColor | 24;         // COLOR_INFOBK
// The RGB value (COLORREF) of a colour, system colours resolved now.
uint32_t ToRgb(Color c);

enum class Cursor { Default, Arrow, HourGlass, HandPoint, IBeam };

// What a modal form or message box ended with.
enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                         mrYes = 6, mrNo = 7 };

// Keys held during a key or mouse event.
struct Shift {
  bool shift = false, ctrl = false, alt = false, left = false, right = false, middle = false;
};

// Which sides of its parent a control keeps its distance to when the parent is resized.
// Named changes of the default (left and top): Anchors().Right().Bottom(), Anchors().Top(false).
struct Anchors {
  bool left = true, top = true, right = false, bottom = false;
  static Anchors All() { return Anchors().Right().Bottom(); }
  Anchors& Left(bool on = true) { left = on; return *this; }
  Anchors& Top(bool on = true) { top = on; return *this; }
  Anchors& Right(bool on = true) { right = on; return *this; }
  Anchors& Bottom(bool on = true) { bottom = on; return *this; }
};

enum class Align { Left, Center, Right };

}  // namespace ui
