// The clipboard: the text format, the text itself (cp1253 here, UTF-16 there), emptying. Each
// call opens and closes the clipboard; ClipboardLock holds it open for a sequence of calls.
#pragma once
#include <windows.h>

#include <string>

namespace ui {

// The clipboard opened for this object's life. Another program may hold it for a moment, so
// opening is tried a few times; Opened() says whether it succeeded.
class ClipboardLock {
 public:
  explicit ClipboardLock(HWND owner = nullptr);
  ~ClipboardLock();
  ClipboardLock(const ClipboardLock&) = delete;
  ClipboardLock& operator=(const ClipboardLock&) = delete;
  bool Opened() const { return opened_; }

 private:
  bool opened_ = false;
};

class Clipboard {
 public:
  // Text in any of the text formats (the system converts between them).
  static bool HasText();
  // The text, characters outside code page 1253 as '?'; empty when there is none.
  static std::string GetText();
  // Replaces the clipboard's content by the text; throws when the clipboard cannot be had.
  static void SetText(const std::string& text);
  // Empties the clipboard; throws when it cannot be had.
  static void Clear();
};

}  // namespace ui
