#include "Synthetic.h"

#include <cstdio>

#include "MainData.h"

namespace {

using Byte = unsigned char;

// The 24 Greek lower-case letters without final sigma, in code order.
Byte GreekLetter(int i) { return static_cast<Byte>(GreekFirstLetter + i + (i >= 17 ? 1 : 0)); }

// The row of the letter table that holds `line`.
int Row(const LetterRange* table, int rows, int32_t line) {
  for (int r = 0; r < rows; ++r)
    if (!(table == GreekLetterStart && r == GreekFinalSigma - GreekFirstLetter) && line >= table[r].First &&
        line <= table[r].Last)
      return r;
  return -1;
}

}  // namespace

std::string SyntheticHeadword(bool greek, int32_t line) {
  const LetterRange* table = greek ? GreekLetterStart : EnglishLetterStart;
  const int row = Row(table, greek ? 25 : 26, line);
  if (row < 0) return {};
  int32_t i = line - table[row].First;
  const int base = greek ? 24 : 26;
  std::string tail(4, ' ');
  for (int d = 3; d >= 0; --d, i /= base)
    tail[d] = static_cast<char>(greek ? GreekLetter(i % base) : 'a' + i % base);
  Byte first = static_cast<Byte>((greek ? GreekFirstLetter : 'a') + row);
  if (line % 3 == 0) first = static_cast<Byte>(first - 0x20);  // a capital: the key is lower case
  return static_cast<char>(first) + tail;
}

std::vector<std::string> SyntheticCodes(bool greek, int32_t line) {
  const int32_t shift = greek ? 3 : 0;  // the two languages differ at the same line
  const std::string a = SyntheticAbbreviationCode((line + shift) % SyntheticSubjectFields + 1);
  const std::string b = SyntheticAbbreviationCode((line + shift + 1) % SyntheticSubjectFields + 1);
  if (line % (greek ? 500 : 50) == 0) return {a, b};
  if (line % 7 == 0) return {a};
  return {};
}

std::string SyntheticText(bool greek, int32_t line) {
  return std::string(greek ? "G" : "E") + std::to_string(line) + " " + SyntheticHeadword(greek, line) +
         "\r\n\xE1\xE2\xE3 second line";
}

std::string SyntheticAbbreviationCode(int32_t row) {
  char code[8];
  std::snprintf(code, sizeof code, "%c%03d", row <= SyntheticSubjectFields ? 'f' : 'g', row);
  return code;
}

SourceLists SyntheticSources() {
  SourceLists s;
  for (int32_t row = 1; row <= AbbreviationCount; ++row)
    s.Abbreviations.push_back({SyntheticAbbreviationCode(row), row <= SyntheticSubjectFields,
                               "description " + std::to_string(row), "synthetic"});
  for (bool greek : {false, true}) {
    std::vector<SourceEntry>& list = greek ? s.Greek : s.English;
    const int32_t n = greek ? GreekEntryCount : EnglishEntryCount;
    list.reserve(n);
    // Listed backwards, so the producer's ordering is what puts them in place.
    for (int32_t line = n; line >= 1; --line)
      list.push_back({SyntheticHeadword(greek, line), SyntheticCodes(greek, line),
                      SyntheticText(greek, line), "line " + std::to_string(line)});
  }
  return s;
}
