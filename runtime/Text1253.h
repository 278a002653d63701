// Small text helpers on code page 1253 strings, shared by every unit: trimming, lower case (A-Z
// alone, or by the code page's rules) and the sets of Greek letters that the routines test for.
#pragma once
#include <string>
#include <string_view>

namespace cp1253 {

// Blank and control characters: what the trims remove (codes 1 to 32, and NUL).
constexpr bool IsBlank(unsigned char c) { return c <= 32; }

// The text without the blank and control characters at its start, at its end, or both.
std::string_view TrimLeft(std::string_view s);
std::string_view TrimRight(std::string_view s);
std::string_view TrimView(std::string_view s);
std::string Trim(std::string_view s);

// The text up to its first NUL byte.
std::string UpToNul(const std::string& s);

// A-Z lower-cased, every other byte kept.
constexpr unsigned char LowerAZ(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }
std::string LowerAZ(std::string_view s);
// Lower case by the code page's rules: A-Z and the Greek capitals, accented ones included.
std::string LowerCodePage(std::string_view s);

constexpr bool IsLatin(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// --- the Greek letter sets ---------------------------------------------------------------------
// The letters that choose the Greek language: the 24 letters in either case, final sigma, the
// vowels with tonos and the two with dialytika in either case (not the two with dialytika and
// tonos).
bool IsGreekLetter(unsigned char c);
// The letters of a word picked from a text: Latin letters, the hyphen, the 24 Greek letters in
// either case, final sigma and the vowels with tonos (no dialytika).
bool IsPickLetter(unsigned char c);
// The word characters of whole-word matching: Latin letters, the Greek rows 0xC1-0xD9 and
// 0xE1-0xF9 of the code page, and the 19 accented vowels (the capital upsilon with dialytika
// excepted).
bool IsWordChar(unsigned char c);

// --- comparing a Greek query with a headword's key ----------------------------------------------
// The letter a byte stands for when a Greek query meets a headword or its key: final sigma is the
// sigma (a capital Σ of the query folds to σ, while headwords end in ς), and the upsilon with
// dialytika in either case is the plain upsilon (the search key folds ϋ and keeps Ϋ, which
// lower-casing turns into ϋ). Every other byte stands for itself. Only the comparison uses it:
// keys and queries are stored and listed as they are.
constexpr unsigned char SameLetter(unsigned char c) {
  return c == 0xF2 ? 0xF3 : (c == 0xDB || c == 0xFB) ? 0xF5 : c;
}
// The text with every byte replaced by SameLetter of it.
std::string SameLetters(std::string_view s);
// The same, in place.
void ToSameLetters(std::string& s);

}  // namespace cp1253
