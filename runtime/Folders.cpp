#include "Folders.h"

namespace rt {

bool ForceDirectories(const std::string& path) {
  std::string dir = path;
  while (dir.size() > 1 && (dir.back() == '\\' || dir.back() == '/')) dir.pop_back();
  if (dir.empty()) return false;
  if (DirectoryExists(dir)) return true;
  const size_t cut = dir.find_last_of("\\/");
  // A drive ("C:") or a name without a parent has nothing above it to create.
  if (cut != std::string::npos && cut > 0 && !(cut == 2 && dir[1] == ':') &&
      !ForceDirectories(dir.substr(0, cut)))
    return false;
  return CreateDir(dir) || DirectoryExists(dir);
}

}  // namespace rt
