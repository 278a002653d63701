// Conversions at the Windows edge: the program's strings are code page 1253 whatever the
// system's ANSI code page is, so the W functions are called with text converted explicitly.
#pragma once
#include <string>

namespace rt {

std::wstring Widen(const std::string& text);
// The same into `out`, its buffer reused (a single-byte code page: one character per byte).
void WidenInto(const std::string& text, std::wstring& out);
// Characters outside code page 1253 become '?'.
std::string Narrow(const wchar_t* text, int length = -1);
inline std::string Narrow(const std::wstring& text) { return Narrow(text.c_str(), static_cast<int>(text.size())); }
// True when every character of the text has a place in code page 1253, so that Narrow keeps it.
bool FitsCodePage(const wchar_t* text, int length = -1);

}  // namespace rt
