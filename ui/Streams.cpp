#include "Streams.h"

#include <cstring>

#include "Files.h"

namespace ui {

void MemoryStream::Write(const void* data, size_t n) {
  if (pos_ + n > data_.size()) data_.resize(pos_ + n);
  if (n) std::memcpy(&data_[pos_], data, n);
  pos_ += n;
}

size_t MemoryStream::Read(void* buffer, size_t n) {
  const size_t take = n < data_.size() - pos_ ? n : data_.size() - pos_;
  if (take) std::memcpy(buffer, data_.data() + pos_, take);
  pos_ += take;
  return take;
}

void StringList::LoadFromFile(const std::string& path) {
  rt::TextFile f = rt::TextFile::OpenRead(path);
  std::vector<std::string> lines;
  while (!f.Eof()) lines.push_back(f.ReadLine());
  f.Close();
  Lines = std::move(lines);
}

std::string StringList::Text() const {
  std::string text;
  for (const std::string& line : Lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void StringList::SetText(const std::string& text) {
  Lines.clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t lf = text.find('\n', start);
    std::string line = text.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Lines.push_back(line);
    if (lf == std::string::npos) break;
    start = lf + 1;
  }
}

void StringList::LoadFromStream(MemoryStream& stream) {
  std::string rest(stream.Size() - stream.Position(), '\0');
  rest.resize(stream.Read(rest.data(), rest.size()));
  SetText(rest);
}

}  // namespace ui
