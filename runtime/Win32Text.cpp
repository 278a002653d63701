#include "Win32Text.h"

#include <windows.h>

namespace rt {

constexpr UINT kCodePage = 1253;

std::wstring Widen(const std::string& text) {
  if (text.empty()) return {};
  const int n = MultiByteToWideChar(kCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(n, L'\0');
  MultiByteToWideChar(kCodePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

std::string Narrow(const wchar_t* text, int length) {
  if (length < 0) length = static_cast<int>(wcslen(text));
  if (length == 0) return {};
  const int n = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, text, length, nullptr, 0, "?", nullptr);
  std::string out(n, '\0');
  WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, text, length, out.data(), n, "?", nullptr);
  return out;
}

}  // namespace rt
