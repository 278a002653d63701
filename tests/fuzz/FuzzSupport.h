// What the fuzz targets of the data readers share: a private folder for the files they write,
// and the checks that every load must leave true whatever it read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "MainData.h"

namespace fuzz {

// A path in the process's own temporary folder.
std::string TempPath(const std::string& name);
void WriteFile(const std::string& path, const std::string& bytes);

// The input cut at every LF (a CR before it stays).
std::vector<std::string> Lines(const std::string& text);
// The input cut into `parts` pieces at NUL bytes; missing pieces are empty.
std::vector<std::string> Parts(const std::string& text, size_t parts);

// The array has its slots, slot 0 is empty, and after the first zero record the next
// `checked` slots are zero too (a load stores no record past the end of its index).
void CheckIndex(const std::vector<IndexRecord>& index, size_t checked);

}  // namespace fuzz

// The libFuzzer entry point each target defines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
