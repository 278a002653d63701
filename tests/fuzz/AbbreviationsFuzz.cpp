// Fuzz target: the abbreviation table, read as it stands.
#include <cstdlib>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::TempPath("abbreviations.tbo");
  fuzz::WriteFile(path, std::string(reinterpret_cast<const char*>(data), size));
  LoadAbbreviationsFrom(path);
  if (Abbreviations.size() != static_cast<size_t>(AbbreviationCount + 1)) std::abort();
  if (!Abbreviations[0].Code.Empty() || Abbreviations[0].SubjectField != 0) std::abort();
  for (const AbbreviationRecord& r : Abbreviations)
    if (r.SubjectField > 1 || r.Code.Size > 11 || r.Description.Size > 65) std::abort();
  return 0;
}
