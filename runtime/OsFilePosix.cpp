#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "HostPath.h"
#include "OsFile.h"

namespace rt {

OsFile::OsFile(const std::string& path, OpenMode mode) : path_(path) {
  int flags = O_RDONLY;
  if (mode == OpenMode::Rewrite) flags = O_WRONLY | O_CREAT | O_TRUNC;
  if (mode == OpenMode::Append) flags = O_WRONLY | O_APPEND;
  const int fd = ::open(HostPath(path).c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) throw IoError("cannot open file", path);
  handle_ = fd;
}

void OsFile::Release() noexcept {
  if (IsOpen()) ::close(static_cast<int>(handle_));
  handle_ = kNone;
}

size_t OsFile::Read(void* buffer, size_t n) {
  if (!IsOpen()) throw IoError("file not open", path_);
  ssize_t got;
  do got = ::read(static_cast<int>(handle_), buffer, n);
  while (got < 0 && errno == EINTR);
  if (got < 0) throw IoError("read error", path_);
  return static_cast<size_t>(got);
}

void OsFile::Write(const void* data, size_t n) {
  if (!IsOpen()) throw IoError("file not open", path_);
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    const ssize_t put = ::write(static_cast<int>(handle_), p, n);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) throw IoError("write error", path_);
    p += put;
    n -= static_cast<size_t>(put);
  }
}

void OsFile::Seek(int64_t pos) {
  if (!IsOpen()) throw IoError("file not open", path_);
  if (pos < 0 || ::lseek(static_cast<int>(handle_), static_cast<off_t>(pos), SEEK_SET) < 0)
    throw IoError("seek error", path_);
}

int64_t OsFile::Size() {
  if (!IsOpen()) throw IoError("file not open", path_);
  const int fd = static_cast<int>(handle_);
  const off_t here = ::lseek(fd, 0, SEEK_CUR);
  const off_t end = ::lseek(fd, 0, SEEK_END);
  if (here < 0 || end < 0 || ::lseek(fd, here, SEEK_SET) < 0) throw IoError("cannot get the size", path_);
  return end;
}

void OsFile::Sync() {
  if (!IsOpen()) throw IoError("file not open", path_);
  if (::fsync(static_cast<int>(handle_)) != 0) throw IoError("cannot flush to the disk", path_);
}

void OsFile::Close() {
  if (!IsOpen()) return;
  const int rc = ::close(static_cast<int>(handle_));
  handle_ = kNone;
  if (rc != 0) throw IoError("close error", path_);
}

}  // namespace rt
