// Code page 1253 (Windows Greek) to and from UTF-8, for the places outside Windows that need it:
// file names on the POSIX side and the build tools that read UTF-8 sources.
#pragma once
#include <string>

namespace rt {

// Every byte maps to one code point; the code page's unassigned bytes map to the C1 or Latin-1
// code point of the same value, so the conversion is reversible.
char32_t Cp1253ToUnicode(unsigned char c);

// The cp1253 byte of a code point, or '?' when the code page has none.
char UnicodeToCp1253(char32_t u);

// Lower case by the code page's own rules: A-Z, the Greek capitals (with tonos and dialytika too)
// to their small letters; every other byte stays.
unsigned char LowerCp1253(unsigned char c);

std::string Cp1253ToUtf8(const std::string& text);

// Malformed UTF-8 and characters outside the code page become '?'.
std::string Utf8ToCp1253(const std::string& text);

}  // namespace rt
