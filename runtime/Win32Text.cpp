#include "Win32Text.h"

#include <windows.h>

namespace rt {

constexpr UINT kCodePage = 1253;

std::wstring Widen(const std::string& text) {
  std::wstring out;
  WidenInto(text, out);
  return out;
}

void WidenInto(const std::string& text, std::wstring& out) {
  out.resize(text.size());
  if (text.empty()) return;
  const int n = MultiByteToWideChar(kCodePage, 0, text.data(), static_cast<int>(text.size()), out.data(),
                                    static_cast<int>(out.size()));
  out.resize(static_cast<size_t>(n));  // 0 on failure
}

std::string Narrow(const wchar_t* text, int length) {
  if (length < 0) length = static_cast<int>(wcslen(text));
  if (length == 0) return {};
  const int n = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, text, length, nullptr, 0, "?", nullptr);
  std::string out(n, '\0');
  WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, text, length, out.data(), n, "?", nullptr);
  return out;
}

bool FitsCodePage(const wchar_t* text, int length) {
  if (length < 0) length = static_cast<int>(wcslen(text));
  if (length == 0) return true;
  BOOL lost = FALSE;
  const int n = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, text, length, nullptr, 0, "?", &lost);
  return n > 0 && !lost;  // 0 on failure: nothing could be kept
}

}  // namespace rt
