// A font as controls carry it: face, height, character set, colour and style. The GDI object is
// made when first asked for and remade after a change.
#pragma once
#include <memory>
#include <string>

#include "Types.h"

struct HFONT__;
typedef HFONT__* HFONT;

namespace ui {

class Font {
 public:
  Font();
  Font(const Font& other);
  Font& operator=(const Font& other);
  ~Font();

  // Height in pixels as the form files give it: negative for the character height, as in LOGFONT.
  Font& Face(const std::string& face);
  Font& Height(int height);
  Font& Points(int points);  // height from a point size at the screen's resolution
  Font& Bold(bool on = true);
  Font& Italic(bool on = true);
  Font& Underline(bool on = true);
  Font& TextColor(Color color);
  // Every character the same width: where the face is missing, the system takes a fixed-pitch one.
  Font& FixedPitch(bool on = true);

  const std::string& face() const { return face_; }
  int height() const { return height_; }
  bool bold() const { return bold_; }
  bool italic() const { return italic_; }
  bool underline() const { return underline_; }
  Color color() const { return color_; }
  int charset() const { return charset_; }
  bool fixedPitch() const { return fixedPitch_; }

  HFONT Handle() const;

 private:
  void Reset();
  std::string face_ = "MS Sans Serif";
  int height_ = -11;
  bool bold_ = false, italic_ = false, underline_ = false, fixedPitch_ = false;
  Color color_ = clWindowText;
  int charset_ = 161;  // GREEK_CHARSET: every font of the programs is Greek
  mutable HFONT handle_ = nullptr;
};

}  // namespace ui
