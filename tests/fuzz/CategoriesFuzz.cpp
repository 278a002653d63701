// Fuzz target: the multi-category table, and HasCategory over what it loaded. Unless the first
// byte is odd, columns 7 on of each line are scrambled by the number in columns 1-5, as the
// producer writes them.
#include <cstdlib>

#include "FuzzSupport.h"
#include "WendleLib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool raw = data[0] & 1;
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string file;
  if (raw) {
    file = input;
  } else {
    for (const std::string& line : fuzz::Lines(input))
      file += line.size() < 6 ? line + "\r\n"
                              : line.substr(0, 6) + ScrambleLine(std::atoi(line.substr(0, 5).c_str()), line.substr(6)) + "\r\n";
  }
  const std::string path = fuzz::TempPath("ec.tbo");
  fuzz::WriteFile(path, file);
  LoadCategoriesFrom(path);
  if (EnglishCategories.size() != static_cast<size_t>(EnglishCategoryCount + 1) ||
      GreekCategories.size() != static_cast<size_t>(GreekCategoryCount + 1))
    std::abort();
  // A "MULTI" record for the first rows' numbers, asked for their codes.
  for (int lang = 0; lang < 2; ++lang) {
    std::vector<IndexRecord>& index = lang ? GreekIndex : EnglishIndex;
    const std::vector<CategoryRecord>& table = lang ? GreekCategories : EnglishCategories;
    IndexRecord& r = index[1];
    r = IndexRecord{};
    r.Number = table[1].Number;
    r.Category.Assign(MultiCategory);
    const bool found = HasCategory(1, lang ? Language::Greek : Language::English, table[1].Code.Str());
    if (table[1].Number != 0 && !found) std::abort();
    HasCategory(static_cast<int32_t>(size) * 977, lang ? Language::Greek : Language::English, "x");
    r = IndexRecord{};
  }
  return 0;
}
