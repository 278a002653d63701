// The declarative description of one control in a form's layout table: name, bounds, caption,
// hint, font, colours, anchors, cursor, tag. Written as a chain:
//   Props("DorvTitle").At(4, 88, 201, 16).Caption("...").Hidden()
#pragma once
#include <optional>
#include <string>

#include "Font.h"
#include "Types.h"

namespace ui {

struct Props {
  explicit Props(std::string name = {}) : name(std::move(name)) {}

  Props& At(int left, int top, int width, int height) { bounds = {left, top, width, height}; return *this; }
  Props& Caption(std::string text) { caption = std::move(text); return *this; }
  Props& Hint(std::string text, bool show = true) { hint = std::move(text); showHint = show; return *this; }
  Props& Hidden() { visible = false; return *this; }
  Props& Disabled() { enabled = false; return *this; }
  Props& WithFont(const ui::Font& f) { font = f; return *this; }
  Props& WithColor(Color c) { color = c; return *this; }
  Props& Anchored(Anchors a) { anchors = a; return *this; }
  Props& WithCursor(ui::Cursor c) { cursor = c; return *this; }
  Props& WithTag(int t) { tag = t; return *this; }
  Props& NoTabStop() { tabStop = false; return *this; }

  std::string name;
  Bounds bounds;
  std::string caption;
  std::string hint;
  bool showHint = false;
  bool visible = true;
  bool enabled = true;
  bool tabStop = true;
  std::optional<ui::Font> font;
  std::optional<Color> color;
  Anchors anchors;
  ui::Cursor cursor = ui::Cursor::Default;
  int tag = 0;
};

}  // namespace ui
