#include "Clipboard.h"

#include <cstring>
#include <stdexcept>

#include "Win32Text.h"

namespace ui {
namespace {

// The locked memory of a global handle, unlocked on every exit.
class GlobalLock_ {
 public:
  explicit GlobalLock_(HGLOBAL h) : h_(h), p_(h ? GlobalLock(h) : nullptr) {}  // NULL on failure
  ~GlobalLock_() {
    if (p_) GlobalUnlock(h_);
  }
  GlobalLock_(const GlobalLock_&) = delete;
  GlobalLock_& operator=(const GlobalLock_&) = delete;
  void* get() const { return p_; }

 private:
  HGLOBAL h_;
  void* p_;
};

}  // namespace

void ClipboardViewer::Join(HWND window) {
  Leave();
  window_ = window;
  next_ = SetClipboardViewer(window);  // null: the chain was empty, or a failure
}

void ClipboardViewer::Leave() {
  if (!window_) return;
  ChangeClipboardChain(window_, next_);
  window_ = next_ = nullptr;
}

void ClipboardViewer::PassDraw() const {
  if (next_) SendMessageW(next_, WM_DRAWCLIPBOARD, 0, 0);
}

void ClipboardViewer::ChainChanged(WPARAM removed, LPARAM successor) {
  if (reinterpret_cast<HWND>(removed) == next_) next_ = reinterpret_cast<HWND>(successor);
  else if (next_) SendMessageW(next_, WM_CHANGECBCHAIN, removed, successor);
}

ClipboardLock::ClipboardLock(HWND owner) {
  for (int attempt = 0; attempt < 10 && !opened_; ++attempt) {
    opened_ = OpenClipboard(owner) != 0;
    if (!opened_) Sleep(10);
  }
}

ClipboardLock::~ClipboardLock() {
  if (opened_) CloseClipboard();
}

bool Clipboard::HasText() {
  return IsClipboardFormatAvailable(CF_UNICODETEXT) || IsClipboardFormatAvailable(CF_TEXT) ||
         IsClipboardFormatAvailable(CF_OEMTEXT);
}

std::string Clipboard::GetText() {
  ClipboardLock lock;
  if (!lock.Opened()) return {};
  HANDLE data = GetClipboardData(CF_UNICODETEXT);  // NULL when there is no text
  GlobalLock_ text(data);
  if (!text.get()) return {};
  // The text ends at its NUL, or at the end of the block when a program left the NUL out.
  const auto* chars = static_cast<const wchar_t*>(text.get());
  const size_t capacity = GlobalSize(data) / sizeof(wchar_t);
  size_t n = 0;
  while (n < capacity && chars[n]) ++n;
  return rt::Narrow(chars, static_cast<int>(n));
}

void Clipboard::SetText(const std::string& text) {
  const std::wstring wide = rt::Widen(text);
  const size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!block) throw std::runtime_error("Out of memory for the clipboard");
  {
    GlobalLock_ p(block);
    if (p.get()) std::memcpy(p.get(), wide.c_str(), bytes);
  }
  ClipboardLock lock;
  if (!lock.Opened() || !EmptyClipboard() || !SetClipboardData(CF_UNICODETEXT, block)) {
    GlobalFree(block);  // the clipboard did not take it
    throw std::runtime_error("The clipboard cannot be used");
  }
}

void Clipboard::Clear() {
  ClipboardLock lock;
  if (!lock.Opened() || !EmptyClipboard()) throw std::runtime_error("The clipboard cannot be used");
}

}  // namespace ui
