#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "Files.h"

namespace fuzz {

std::string TempPath(const std::string& name) {
  static const std::string dir = [] {
    char pattern[] = "/tmp/velmor-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    return std::string(pattern);
  }();
  return dir + "/" + name;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  rt::ByteFile f = rt::ByteFile::Rewrite(path);
  f.BlockWrite(bytes.data(), bytes.size());
  f.Close();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\n') out.emplace_back();
    else out.back() += c;
  }
  if (out.back().empty()) out.pop_back();
  return out;
}

std::vector<std::string> Parts(const std::string& text, size_t parts) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\0' && out.size() < parts) out.emplace_back();
    else out.back() += c;
  }
  out.resize(parts);
  return out;
}

void CheckIndex(const std::vector<IndexRecord>& index, size_t checked) {
  if (index.size() != static_cast<size_t>(IndexSlots) || index[0].Number != 0 || !index[0].Headword.Empty())
    std::abort();
  size_t end = 1;
  while (end < index.size() && index[end].Number != 0) ++end;
  for (size_t p = end; p < index.size() && p <= end + checked; ++p)
    if (index[p].Number != 0 || index[p].Origin != 0 || !index[p].Headword.Empty()) std::abort();
  for (size_t p = 1; p < end; ++p)
    if (index[p].Origin != 'L' && index[p].Origin != 'A' && index[p].Origin != 'C') std::abort();
}

}  // namespace fuzz
