#include "Scratch.h"

#include <filesystem>

#include "Files.h"
#include "Folders.h"
#ifndef _WIN32
#include "HostPath.h"
#else
#include "Win32Text.h"
#endif

namespace {
std::filesystem::path Native(const std::string& path) {
#ifdef _WIN32
  return std::filesystem::path(rt::Widen(path));
#else
  return std::filesystem::path(rt::HostPath(path));
#endif
}

void MakeWritable(const std::filesystem::path& dir) {
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ec);
}
}  // namespace

Scratch::Scratch(const std::string& name) : dir_(rt::CurrentDir() + "\\scratch\\" + name) {
  std::error_code ec;
  MakeWritable(Native(dir_));
  std::filesystem::remove_all(Native(dir_), ec);
  rt::ForceDirectories(dir_);
}

Scratch::~Scratch() {
  std::error_code ec;
  MakeWritable(Native(dir_));
  std::filesystem::remove_all(Native(dir_), ec);
}

std::string ReadAll(const std::string& path) { return rt::ByteFile::ReadWhole(path); }

void WriteAll(const std::string& path, const std::string& bytes) {
  rt::ByteFile f = rt::ByteFile::Rewrite(path);
  f.BlockWrite(bytes.data(), bytes.size());
  f.Close();
}
