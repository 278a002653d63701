// The rich edit control (riched20.dll, class RichEdit20W): rich text loaded from a file or a
// memory stream through EM_STREAMIN, so the markup is interpreted, not shown.
#pragma once
#include <windows.h>
#include <richedit.h>

#include <string>

#include "Control.h"
#include "Streams.h"

namespace ui {

class RichEdit : public WinControl {
 public:
  // Named changes of the defaults: RichEdit::Options().Border(false).
  struct Options {
    bool readOnly = true, vScroll = true, hScroll = false, border = true;
    Options& ReadOnly(bool on = true) { readOnly = on; return *this; }
    Options& VScroll(bool on = true) { vScroll = on; return *this; }
    Options& HScroll(bool on = true) { hScroll = on; return *this; }
    Options& Border(bool on = true) { border = on; return *this; }
  };
  RichEdit(WinControl* parent, const Props& props, const Options& options);

  void Clear() { SetText(""); }
  // The rest of the stream from its position, as rich text (SF_RTF). Text that is not RTF is
  // shown as it stands. Throws when the control refuses the stream.
  void LoadFromStream(MemoryStream& stream);
  // The file's bytes, as rich text; throws rt::IoError when it cannot be read.
  void LoadFromFile(const std::string& path);
  // The shown text (markup interpreted), paragraphs ended by CR.
  std::string PlainText() const { return Text(); }
  // The character format at a character position (for tests).
  CHARFORMAT2W CharFormatAt(int position) const;
  // The index of the first character of text, or -1.
  int FindText(const std::string& text) const;

 protected:
  void AppearanceChanged() override;
};

}  // namespace ui
