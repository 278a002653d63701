#include "HostPath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

#include "Cp1253.h"

namespace rt {
namespace {

// Windows matches names without regard to case.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerCp1253(static_cast<unsigned char>(a[i])) != LowerCp1253(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// The on-disk spelling of component `name` (cp1253) in folder `dir` (host path), or "".
std::string FindEntry(const std::string& dir, const std::string& name) {
  DIR* d = opendir(dir.empty() ? "/" : dir.c_str());
  if (!d) return {};
  std::string found;
  while (dirent* e = readdir(d)) {
    if (SameName(Utf8ToCp1253(e->d_name), name)) {
      found = e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

}  // namespace

std::string HostPath(const std::string& windowsPath) {
  std::string path = windowsPath;
  bool absolute = false;
  if (path.size() >= 2 && path[1] == ':' && ((path[0] | 0x20) >= 'a' && (path[0] | 0x20) <= 'z')) {
    path.erase(0, 2);
    absolute = true;
  }
  std::vector<std::string> parts;
  std::string part;
  if (!path.empty() && (path[0] == '\\' || path[0] == '/')) absolute = true;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);

  std::string out = absolute ? "" : ".";
  bool matching = true;
  for (const std::string& p : parts) {
    std::string name = Cp1253ToUtf8(p);
    if (matching && p != "." && p != "..") {
      const std::string exact = out + "/" + name;
      if (!Exists(exact)) {
        const std::string onDisk = FindEntry(out, p);
        if (onDisk.empty()) matching = false;
        else name = onDisk;
      }
    }
    out += "/" + name;
  }
  if (out.empty()) out = "/";
  if (!absolute) out.erase(0, out.size() > 1 ? 2 : 0);  // drop the "./" again
  return out.empty() ? "." : out;
}

}  // namespace rt
