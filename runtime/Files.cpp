#include "Files.h"

#include <algorithm>
#include <cstring>

namespace rt {
namespace {
constexpr size_t kBufferSize = 64 * 1024;
}

TextFile::TextFile(const std::string& path, OpenMode mode)
    : file_(path, mode), writing_(mode != OpenMode::Read), buffer_(kBufferSize) {}

TextFile TextFile::OpenRead(const std::string& path) { return TextFile(path, OpenMode::Read); }
TextFile TextFile::Rewrite(const std::string& path) { return TextFile(path, OpenMode::Rewrite); }
TextFile TextFile::Append(const std::string& path) { return TextFile(path, OpenMode::Append); }

TextFile::~TextFile() {
  try {
    Close();
  } catch (...) {
  }
}

bool TextFile::Fill() {
  if (pos_ < len_) return true;
  if (!file_.IsOpen() || writing_) throw IoError("file not open for reading", file_.Path());
  len_ = file_.Read(buffer_.data(), buffer_.size());
  pos_ = 0;
  return len_ > 0;
}

bool TextFile::Eof() { return !Fill(); }

std::string TextFile::ReadLine() {
  std::string line;
  ReadLineInto(line);
  return line;
}

void TextFile::ReadLineInto(std::string& line) {
  line.clear();
  while (Fill()) {
    const char* start = buffer_.data() + pos_;
    const void* lf = std::memchr(start, '\n', len_ - pos_);
    if (lf) {
      const size_t n = static_cast<const char*>(lf) - start;
      line.append(start, n);
      pos_ += n + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return;
    }
    line.append(start, len_ - pos_);
    pos_ = len_;
  }
  // The last line of a file without a line end; a CR right before the end ends it too.
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

std::string TextFile::ReadChars(size_t n) {
  std::string out;
  while (out.size() < n && Fill()) {
    const size_t take = std::min(n - out.size(), len_ - pos_);
    out.append(buffer_.data() + pos_, take);
    pos_ += take;
  }
  return out;
}

void TextFile::Write(std::string_view text) {
  if (!file_.IsOpen() || !writing_) throw IoError("file not open for writing", file_.Path());
  while (!text.empty()) {
    if (pos_ == buffer_.size()) Flush();
    const size_t take = std::min(text.size(), buffer_.size() - pos_);
    std::memcpy(buffer_.data() + pos_, text.data(), take);
    pos_ += take;
    text.remove_prefix(take);
  }
}

void TextFile::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void TextFile::Flush() {
  if (pos_ == 0) return;
  const size_t n = pos_;
  pos_ = 0;
  file_.Write(buffer_.data(), n);
}

void TextFile::Sync() {
  if (writing_) Flush();
  file_.Sync();
}

void TextFile::Close() {
  if (!file_.IsOpen()) return;
  if (writing_) {
    try {
      Flush();
    } catch (...) {
      try {
        file_.Close();
      } catch (...) {
      }
      throw;
    }
  }
  file_.Close();
}

ByteFile ByteFile::OpenRead(const std::string& path) { return ByteFile(OsFile(path, OpenMode::Read)); }
ByteFile ByteFile::Rewrite(const std::string& path) { return ByteFile(OsFile(path, OpenMode::Rewrite)); }

std::string ByteFile::ReadWhole(const std::string& path, int64_t limit) {
  ByteFile file = OpenRead(path);
  std::string bytes(static_cast<size_t>(std::min(file.Size(), limit)), '\0');
  bytes.resize(file.BlockRead(bytes.data(), bytes.size()));
  file.Close();
  return bytes;
}

size_t ByteFile::BlockRead(void* buffer, size_t n) {
  size_t total = 0;
  char* p = static_cast<char*>(buffer);
  while (total < n) {
    const size_t got = file_.Read(p + total, n - total);
    if (got == 0) break;
    total += got;
  }
  return total;
}

}  // namespace rt
