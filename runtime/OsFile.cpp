#include "OsFile.h"

#include <utility>

namespace rt {

OsFile::~OsFile() { Release(); }

OsFile::OsFile(OsFile&& other) noexcept : handle_(other.handle_), path_(std::move(other.path_)) {
  other.handle_ = kNone;
}

OsFile& OsFile::operator=(OsFile&& other) noexcept {
  if (this != &other) {
    Release();
    handle_ = other.handle_;
    path_ = std::move(other.path_);
    other.handle_ = kNone;
  }
  return *this;
}

}  // namespace rt
