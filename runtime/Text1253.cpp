#include "Text1253.h"

#include <array>
#include <cstring>

#include "Cp1253.h"

namespace cp1253 {
namespace {

// The byte classes of the code page that the letter sets combine.
enum Class : unsigned {
  kLatin = 1,           // A-Z, a-z
  kGreekCapital = 2,    // Α to Ω
  kGreekSmall = 4,      // α to ω, final sigma
  kTonos = 8,           // ά έ ή ί ό ύ ώ, Ά Έ Ή Ί Ό Ύ Ώ
  kDialytika = 16,      // ϊ ϋ, Ϊ Ϋ
  kDialytikaTonos = 32, // ΐ ΰ
  kHyphen = 64,
  kWordRow = 128,       // the Greek rows 0xC1-0xD9 and 0xE1-0xF9
};

struct Classes {
  std::array<unsigned, 256> of{};
  Classes() {
    for (int c = 'A'; c <= 'Z'; ++c) of[c] = of[c + 32] = kLatin;
    for (int c = 0xC1; c <= 0xD9; ++c) of[c] = (c == 0xD2 ? 0u : kGreekCapital) | kWordRow;
    for (int c = 0xE1; c <= 0xF9; ++c) of[c] = kGreekSmall | kWordRow;
    for (int c : {0xDC, 0xDD, 0xDE, 0xDF, 0xFC, 0xFD, 0xFE, 0xA2, 0xB8, 0xB9, 0xBA, 0xBC, 0xBE, 0xBF})
      of[c] |= kTonos;
    for (int c : {0xFA, 0xFB, 0xDA, 0xDB}) of[c] |= kDialytika;
    for (int c : {0xC0, 0xE0}) of[c] |= kDialytikaTonos;
    of['-'] = kHyphen;
  }
};

bool In(unsigned char c, unsigned classes) {
  static const Classes table;
  return (table.of[c] & classes) != 0;
}

constexpr unsigned char kCapitalUpsilonDialytika = 0xDB;

}  // namespace

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && IsBlank(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  return s;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && IsBlank(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string_view TrimView(std::string_view s) { return TrimRight(TrimLeft(s)); }

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

std::string UpToNul(const std::string& s) { return s.substr(0, std::strlen(s.c_str())); }

std::string LowerAZ(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(LowerAZ(static_cast<unsigned char>(c)));
  return out;
}

std::string LowerCodePage(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(rt::LowerCp1253(static_cast<unsigned char>(c)));
  return out;
}

bool IsGreekLetter(unsigned char c) { return In(c, kGreekCapital | kGreekSmall | kTonos | kDialytika); }

bool IsPickLetter(unsigned char c) { return In(c, kLatin | kHyphen | kGreekCapital | kGreekSmall | kTonos); }

bool IsWordChar(unsigned char c) {
  if (c == kCapitalUpsilonDialytika) return false;
  return In(c, kLatin | kWordRow | kTonos | kDialytika | kDialytikaTonos);
}

std::string SameLetters(std::string_view s) {
  std::string out(s);
  ToSameLetters(out);
  return out;
}

void ToSameLetters(std::string& s) {
  for (char& c : s) c = static_cast<char>(SameLetter(static_cast<unsigned char>(c)));
}

}  // namespace cp1253
