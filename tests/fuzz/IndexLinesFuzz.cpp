// Fuzz target: the built-in index. The first byte chooses the length of the English section
// (low three bits) and whether the lines go to the file as they are or scrambled by their
// number within the section, as the producer writes them (so mutations reach the fields).
#include "FuzzSupport.h"
#include "WendleLib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int32_t englishLines = data[0] & 7;
  const bool raw = data[0] & 8;
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string file;
  if (raw) {
    file = input;
  } else {
    const std::vector<std::string> lines = fuzz::Lines(input);
    for (size_t i = 0; i < lines.size(); ++i) {
      const int32_t k = static_cast<int32_t>(i) < englishLines ? static_cast<int32_t>(i) + 1
                                                              : static_cast<int32_t>(i) + 1 - englishLines;
      file += ScrambleLine(k, lines[i]) + "\r\n";
    }
  }
  const std::string path = fuzz::TempPath("index.tbo");
  fuzz::WriteFile(path, file);
  SupplementList supplements;
  LoadIndexesFrom({path, "", "", englishLines}, supplements);
  fuzz::CheckIndex(EnglishIndex, size);
  fuzz::CheckIndex(GreekIndex, size);
  if (!supplements.empty()) std::abort();
  return 0;
}
