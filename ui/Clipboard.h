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

// A window's place in the clipboard-viewer chain: joined by Join, left when this object ends or
// by Leave. The window's handlers of WM_DRAWCLIPBOARD and WM_CHANGECBCHAIN call PassDraw and
// ChainChanged, so that the rest of the chain gets its messages.
class ClipboardViewer {
 public:
  ClipboardViewer() = default;
  ~ClipboardViewer() { Leave(); }
  ClipboardViewer(const ClipboardViewer&) = delete;
  ClipboardViewer& operator=(const ClipboardViewer&) = delete;

  // Puts the window at the head of the chain (it then gets WM_DRAWCLIPBOARD at once).
  void Join(HWND window);
  // Takes the window out of the chain; nothing when it is not in it.
  void Leave();
  bool Joined() const { return window_ != nullptr; }
  // The viewer after this one, or null.
  HWND Next() const { return next_; }
  // WM_DRAWCLIPBOARD: passed to the next viewer.
  void PassDraw() const;
  // WM_CHANGECBCHAIN: when the removed window is the next one, its successor becomes the next;
  // otherwise the message goes on along the chain.
  void ChainChanged(WPARAM removed, LPARAM successor);

 private:
  HWND window_ = nullptr;
  HWND next_ = nullptr;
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
  // The number of the clipboard's present content: every change of the clipboard, by any
  // program, gives it a new one (GetClipboardSequenceNumber; 0 when it is not known).
  static DWORD SequenceNumber() { return GetClipboardSequenceNumber(); }
};

}  // namespace ui
