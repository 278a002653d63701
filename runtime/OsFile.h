// One open file of the operating system: the thin, unbuffered layer under the runtime's text and
// byte files. Paths are cp1253 strings in Windows form; every failure throws IoError.
#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace rt {

// What a failed open, read, write, seek or close raises, as the runtime's files do.
class IoError : public std::runtime_error {
 public:
  IoError(const std::string& what, const std::string& path)
      : std::runtime_error(what + ": " + path) {}
};

enum class OpenMode {
  Read,     // an existing file, read-only
  Rewrite,  // created, or truncated when it exists; write-only
  Append,   // an existing file, write-only, positioned at its end
};

class OsFile {
 public:
  OsFile() = default;
  OsFile(const std::string& path, OpenMode mode);
  ~OsFile();
  OsFile(OsFile&& other) noexcept;
  OsFile& operator=(OsFile&& other) noexcept;
  OsFile(const OsFile&) = delete;
  OsFile& operator=(const OsFile&) = delete;

  bool IsOpen() const { return handle_ != kNone; }
  const std::string& Path() const { return path_; }

  // Up to n bytes; 0 at the end of the file.
  size_t Read(void* buffer, size_t n);
  void Write(const void* data, size_t n);
  // pos is 0-based from the start; a position past the end is allowed (a read there gives 0).
  void Seek(int64_t pos);
  int64_t Size();
  // Makes what is written so far lasting on the disk (FlushFileBuffers, fsync).
  void Sync();
  // Throws when the system reports a failure; the file is closed either way.
  void Close();

 private:
  // Closes the file without a report (on destruction and replacement); the one part of the
  // object's life that differs between the systems, with the opening, reading and writing.
  void Release() noexcept;
  static constexpr intptr_t kNone = -1;
  intptr_t handle_ = kNone;  // a HANDLE on Windows, a descriptor elsewhere
  std::string path_;
};

}  // namespace rt
