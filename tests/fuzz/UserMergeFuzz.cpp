// Fuzz target: the merge of the user index files into the built-in index. The input holds three
// parts separated by NUL bytes: built-in index lines, English user lines, Greek user lines, all
// plain; they are scrambled as the producer and the user-file writers scramble them. The first
// byte gives the length of the English section. Whatever the user lines hold, the built-in records
// come out as a load without user files gives them.
#include <cstdlib>

#include "FuzzSupport.h"
#include "WendleLib.h"

namespace {

// The built-in records of an index in their order: number, headword, key and text's place.
std::vector<std::string> BuiltInRecords(const std::vector<IndexRecord>& index) {
  std::vector<std::string> out;
  for (size_t p = 1; p < index.size() && index[p].Number != 0; ++p)
    if (index[p].Origin != 'C')
      out.push_back(std::to_string(index[p].Number) + "|" + index[p].Headword.Str() + "|" + index[p].Key.Str() + "|" +
                    std::to_string(index[p].Offset) + "|" + std::to_string(index[p].Length));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int32_t englishLines = data[0] & 7;
  const std::vector<std::string> parts =
      fuzz::Parts(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), 3);
  std::string builtIn;
  const std::vector<std::string> lines = fuzz::Lines(parts[0]);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int32_t n = static_cast<int32_t>(i) + 1;
    builtIn += ScrambleLine(n <= englishLines ? n : n - englishLines, lines[i]) + "\r\n";
  }
  const std::string names[2] = {"english.tbo", "greek.tbo"};
  for (int lang = 0; lang < 2; ++lang) {
    std::string user;
    for (const std::string& line : fuzz::Lines(parts[1 + lang])) user += ScrambleText(line, 0) + "\r\n";
    fuzz::WriteFile(fuzz::TempPath(names[lang]), user);
  }
  const std::string index = fuzz::TempPath("index.tbo");
  fuzz::WriteFile(index, builtIn);
  SupplementList supplements;
  LoadIndexesFrom({index, "", "", englishLines}, supplements);
  const std::vector<std::string> alone[2] = {BuiltInRecords(EnglishIndex), BuiltInRecords(GreekIndex)};
  LoadIndexesFrom({index, fuzz::TempPath(names[0]), fuzz::TempPath(names[1]), englishLines}, supplements);
  if (BuiltInRecords(EnglishIndex) != alone[0] || BuiltInRecords(GreekIndex) != alone[1]) std::abort();
  fuzz::CheckIndex(EnglishIndex, size);
  fuzz::CheckIndex(GreekIndex, size);
  for (const std::vector<IndexRecord>* ix : {&EnglishIndex, &GreekIndex})
    for (size_t p = 1; p < ix->size() && (*ix)[p].Number != 0; ++p)
      if ((*ix)[p].Origin == 'A' && static_cast<size_t>((*ix)[p].SupplementIndex) >= supplements.size()) std::abort();
  return 0;
}
