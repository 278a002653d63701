#include "EntryDisplay.h"

#include <cstring>
#include <string_view>

#include "Files.h"
#include "Text1253.h"
#include "WendleLib.h"

namespace {

// The biggest block a length field of 16 bits can give.
constexpr int32_t kMaxBlock = 65535;

// The block's bytes, or throws when the file cannot be read there.
std::string ReadBlock(rt::ByteFile& file, int32_t position, int32_t length) {
  if (position < 0 || length < 0 || length > kMaxBlock) throw rt::IoError("block out of range", "");
  std::string buffer(static_cast<size_t>(length), '\0');
  file.Seek(position);
  buffer.resize(file.BlockRead(buffer.data(), buffer.size()));
  return buffer;
}

using cp1253::IsPickLetter;
using cp1253::LowerCodePage;
using cp1253::Trim;

}  // namespace

std::string ReadEntryText(const EntryTextSource& source) {
  try {
    rt::ByteFile main = rt::ByteFile::OpenRead(source.File);
    rt::ByteFile supplement;
    if (!source.SupplementFile.empty()) {
      try {
        supplement = rt::ByteFile::OpenRead(source.SupplementFile);
      } catch (const rt::IoError&) {
      }
    }
    std::string text = ReadBlock(main, source.Offset - 1, source.Length);
    if (source.File == DataFileName) {
      text = UnscrambleBlock(source.Offset, text);
    } else {
      text = ScrambleText(text, 1);
      if (!source.CategoryPrefix.empty()) text = source.CategoryPrefix + "\r\n" + text;
    }
    if (supplement.IsOpen()) {
      const Supplement& s = source.Supplemented;
      text += std::string("\r\n\r\n") + SupplementHeading + "\r\n";
      text += ScrambleText(ReadBlock(supplement, s.Offset - 1, s.Length), 1) + "\r\n";
      supplement.Close();
    }
    main.Close();
    return text;
  } catch (...) {
    return {};
  }
}

bool TypedTextMatchesKey(const std::string& typed, const std::string& storedKey, Language language) {
  if (language != Language::Greek) return LowerCodePage(Trim(typed)) == LowerCodePage(storedKey);
  // Final sigma and sigma, and the upsilons with and without dialytika, count as one letter.
  return cp1253::SameLetters(FoldGreek(Trim(GreekSearchKey(typed, 1)))) == cp1253::SameLetters(FoldGreek(storedKey));
}

int32_t ListKeySelection(uint16_t key, int32_t selection, int32_t count, int32_t page) {
  switch (key) {
    case 40: return selection < count - 1 ? selection + 1 : -1;
    case 38: return selection > 0 ? selection - 1 : -1;
    case 33: return selection > 0 ? (selection > page ? selection - page : 0) : -1;
    case 34:
      if (selection >= count - 1) return -1;
      return selection > count - 1 - page ? count - 1 : selection + page;
    default: return -1;
  }
}

std::string PickWord(const std::string& selection) {
  const std::string s = cp1253::UpToNul(selection);
  size_t b = 0;
  while (b < s.size() && !IsPickLetter(static_cast<unsigned char>(s[b]))) ++b;
  size_t e = b;
  while (e < s.size() && IsPickLetter(static_cast<unsigned char>(s[e]))) ++e;
  return s.substr(b, e - b);
}

bool History::RemoveTag(int32_t tag) {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].Tag == tag) {
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  return false;
}

void History::RemoveAt(size_t i) {
  if (i < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
}

void History::PushFront(const HistoryItem& item) {
  items_.insert(items_.begin(), item);
  if (limit_ && items_.size() > limit_) items_.resize(limit_);
}

void History::Record(const HistoryItem& item) {
  RemoveTag(item.Tag);
  PushFront(item);
}

int32_t History::Find(const HistoryItem& item) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].Tag == item.Tag && items_[i].Caption == item.Caption) return static_cast<int32_t>(i);
  return -1;
}
