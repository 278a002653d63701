// Files as the runtime offers them: text files read and written line by line, and untyped files
// of one-byte records. Every I/O failure throws IoError; a file left open is closed by its
// destructor, silently.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "OsFile.h"

namespace rt {

class TextFile {
 public:
  static TextFile OpenRead(const std::string& path);  // an existing file
  static TextFile Rewrite(const std::string& path);   // created or truncated
  static TextFile Append(const std::string& path);    // an existing file, written at its end

  TextFile() = default;
  TextFile(TextFile&&) noexcept = default;
  TextFile& operator=(TextFile&&) noexcept = default;
  ~TextFile();

  bool IsOpen() const { return file_.IsOpen(); }

  // Reading. A line ends at CR LF, at LF, or at the end of the file; the end is not part of it.
  bool Eof();
  std::string ReadLine();
  // The same into `line`, whose buffer is reused.
  void ReadLineInto(std::string& line);
  // Up to n characters as they stand in the file, line ends included; fewer at the end.
  std::string ReadChars(size_t n);

  // Writing. WriteLine ends the line with CR LF.
  void Write(std::string_view text);
  void WriteLine(std::string_view text);

  // Writes out what is buffered and makes it lasting on the disk; the file stays open.
  void Sync();
  // Flushes what is written and closes; throws on failure, the file is closed either way.
  void Close();

 private:
  TextFile(const std::string& path, OpenMode mode);
  bool Fill();  // false at the end of the file
  void Flush();

  OsFile file_;
  bool writing_ = false;
  std::vector<char> buffer_;
  size_t pos_ = 0;  // next unread byte (reading) or bytes held (writing)
  size_t len_ = 0;  // bytes held (reading)
};

class ByteFile {
 public:
  static ByteFile OpenRead(const std::string& path);  // read-only, so it works on a read-only disc
  static ByteFile Rewrite(const std::string& path);
  // A file's bytes, read whole with one block read (at most its first `limit`); throws when it
  // cannot be read.
  static std::string ReadWhole(const std::string& path, int64_t limit = INT64_MAX);

  ByteFile() = default;
  bool IsOpen() const { return file_.IsOpen(); }
  void Seek(int64_t pos) { file_.Seek(pos); }  // 0-based
  int64_t Size() { return file_.Size(); }
  // Reads up to n bytes and returns how many were read (fewer at the end of the file).
  size_t BlockRead(void* buffer, size_t n);
  void BlockWrite(const void* data, size_t n) { file_.Write(data, n); }
  void Close() { file_.Close(); }

 private:
  explicit ByteFile(OsFile file) : file_(std::move(file)) {}
  OsFile file_;
};

}  // namespace rt
