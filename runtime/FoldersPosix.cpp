#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "Cp1253.h"
#include "Files.h"
#include "Folders.h"
#include "HostPath.h"

namespace rt {
namespace {
bool Stat(const std::string& path, struct stat& st) { return ::stat(HostPath(path).c_str(), &st) == 0; }
}  // namespace

bool FileExists(const std::string& path) {
  struct stat st;
  return Stat(path, st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st;
  return Stat(path, st) && S_ISDIR(st.st_mode);
}

bool CreateDir(const std::string& path) { return ::mkdir(HostPath(path).c_str(), 0755) == 0; }

bool CopyNewFile(const std::string& from, const std::string& to) {
  if (FileExists(to) || DirectoryExists(to) || !FileExists(from)) return false;
  try {
    ByteFile in = ByteFile::OpenRead(from);
    ByteFile out = ByteFile::Rewrite(to);
    std::vector<char> buffer(64 * 1024);
    while (size_t n = in.BlockRead(buffer.data(), buffer.size())) out.BlockWrite(buffer.data(), n);
    out.Close();
    in.Close();
    return true;
  } catch (const IoError&) {
    RemoveFile(to);
    return false;
  }
}

bool RemoveFile(const std::string& path) { return FileExists(path) && ::unlink(HostPath(path).c_str()) == 0; }

bool RenameFile(const std::string& from, const std::string& to) {
  struct stat st;
  if (!Stat(from, st) || Stat(to, st)) return false;
  return std::rename(HostPath(from).c_str(), HostPath(to).c_str()) == 0;
}

bool ReplaceFileWith(const std::string& from, const std::string& to) {
  struct stat st;
  if (!Stat(from, st) || (Stat(to, st) && S_ISDIR(st.st_mode))) return false;
  return std::rename(HostPath(from).c_str(), HostPath(to).c_str()) == 0;
}

uint32_t GetAttributes(const std::string& path) {
  struct stat st;
  if (!Stat(path, st)) return kNoAttributes;
  uint32_t a = S_ISDIR(st.st_mode) ? kAttrDirectory : kAttrArchive;
  if (!(st.st_mode & S_IWUSR)) a |= kAttrReadOnly;
  return a;
}

bool SetAttributes(const std::string& path, uint32_t attributes) {
  struct stat st;
  if (!Stat(path, st)) return false;
  mode_t mode = st.st_mode & 07777;
  mode = (attributes & kAttrReadOnly) ? (mode & ~0222) : (mode | S_IWUSR);
  return ::chmod(HostPath(path).c_str(), mode) == 0;
}

std::string CurrentDir() {
  std::vector<char> buffer(4096);
  if (!::getcwd(buffer.data(), buffer.size())) return {};
  return Utf8ToCp1253(buffer.data());
}

bool SetCurrentDir(const std::string& path) { return ::chdir(HostPath(path).c_str()) == 0; }

// A POSIX host has no Windows folder.
std::string WindowsDir(unsigned) { return {}; }

}  // namespace rt
