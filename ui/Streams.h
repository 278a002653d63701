// String lists (lines of text) and memory streams, as the programs use them: a list of lines loaded
// from a text file and written into a stream, a stream handed to a rich edit control.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// Bytes in memory with a position; reads and writes move the position, a write past the end
// makes the stream longer.
class MemoryStream {
 public:
  void Write(const void* data, size_t n);
  void Write(const std::string& text) { Write(text.data(), text.size()); }
  // Reads up to n bytes from the position; how many were read.
  size_t Read(void* buffer, size_t n);
  void SetPosition(size_t pos) { pos_ = pos > data_.size() ? data_.size() : pos; }
  size_t Position() const { return pos_; }
  size_t Size() const { return data_.size(); }
  void Clear() { data_.clear(); pos_ = 0; }
  const std::string& Bytes() const { return data_; }

 private:
  std::string data_;
  size_t pos_ = 0;
};

// Lines of code page 1253 text.
class StringList {
 public:
  std::vector<std::string> Lines;

  size_t Count() const { return Lines.size(); }
  void Clear() { Lines.clear(); }
  void Add(const std::string& line) { Lines.push_back(line); }
  // The lines read through the runtime's text file (CR LF, LF or the end end a line); throws
  // rt::IoError when the file cannot be read.
  void LoadFromFile(const std::string& path);
  // The lines, each followed by CR LF.
  std::string Text() const;
  // Splits text into lines as a text file would.
  void SetText(const std::string& text);
  // Writes Text() at the stream's position.
  void SaveToStream(MemoryStream& stream) const { stream.Write(Text()); }
  // Reads the stream from its position to its end as lines.
  void LoadFromStream(MemoryStream& stream);
};

}  // namespace ui
