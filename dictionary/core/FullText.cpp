#include "FullText.h"

#include <algorithm>

#include "Text1253.h"
#include "WendleLib.h"

namespace {

// The bytes of a 1-based block, at most FullTextBlockLimit of them, cut at the end of the file.
// False for an offset before the start of the file.
bool Block(std::string_view file, int32_t offset, int32_t length, std::string_view& out) {
  if (offset < 1 || length < 0) return false;
  const size_t start = static_cast<size_t>(offset) - 1;
  if (start >= file.size()) {
    out = {};
    return true;
  }
  out = file.substr(start, static_cast<size_t>(std::min(length, FullTextBlockLimit)));
  return true;
}

// One scan's reused buffers and its folded query.
class TextTest {
 public:
  TextTest(const std::string& query, bool greek) : query_(query), greek_(greek) {}

  // A block of the prepared built-in texts: unscrambled and folded already.
  bool Builtin(std::string_view block) const {
    return ContainsWholeWord(block.substr(0, std::min(block.find('\0'), block.size())), query_);
  }
  bool User(std::string_view block) {
    text_ = ScrambleText(std::string(block), 1);
    text_ += ' ';
    return Holds();
  }

 private:
  bool Holds() {
    if (greek_) {
      FoldGreekInto(text_, folded_);
      cp1253::ToSameLetters(folded_);
      return ContainsWholeWord(folded_, query_);
    }
    for (char& c : text_) c = static_cast<char>(cp1253::LowerAZ(static_cast<unsigned char>(c)));
    return ContainsWholeWord(text_, query_);
  }

  const std::string& query_;
  const bool greek_;
  std::string text_, folded_;
};

}  // namespace

std::string PrepareBuiltinTexts(std::string file, Language language) {
  UnscrambleWhole(file);
  if (language == Language::Greek) {
    FoldGreekBytes(file);
    cp1253::ToSameLetters(file);
  } else
    for (char& c : file) c = static_cast<char>(cp1253::LowerAZ(static_cast<unsigned char>(c)));
  return file;
}

std::string FoldForFullText(std::string_view text, Language language) {
  if (language == Language::Greek) {
    std::string out;
    FoldGreekInto(text, out);
    cp1253::ToSameLetters(out);
    return out;
  }
  return cp1253::LowerAZ(text);
}

int64_t BuiltinTextsNeeded(const Index& english, const Index& greek) {
  int64_t end = 0;
  for (const Index* index : {&english, &greek}) {
    const int32_t last = IndexEnd(*index);
    for (int32_t p = 1; p < last; ++p) {
      const IndexRecord& r = (*index)[p];
      if (r.Origin != 'C' && r.Offset >= 1)
        end = std::max(end, int64_t{r.Offset} - 1 + std::min<int32_t>(r.Length, FullTextBlockLimit));
    }
  }
  return end;
}

bool SearchTexts(const Index& index, const FullTextFiles& files, const SupplementList& supplements,
                 const std::string& foldedQuery, Language language, EntryListing& hits) {
  TextTest test(foldedQuery, language == Language::Greek);
  const int32_t end = IndexEnd(index);
  for (int32_t p = 1; p < end && hits.Items.size() < FullTextHitLimit; ++p) {
    const IndexRecord& r = index[p];
    std::string_view block;
    bool hit = false;
    if (r.Origin == 'C') {
      if (files.User) {
        if (!Block(*files.User, r.Offset, r.Length, block)) return false;
        hit = test.User(block);
      }
    } else {
      // Both texts of a supplemented entry are read before either is tested.
      std::string_view supplement;
      const bool supplemented = r.Origin == 'A' && files.User;
      if (supplemented) {
        if (r.SupplementIndex < 0 || static_cast<size_t>(r.SupplementIndex) >= supplements.size()) return false;
        const Supplement& s = supplements[static_cast<size_t>(r.SupplementIndex)];
        if (!Block(*files.User, s.Offset, s.Length, supplement)) return false;
      }
      if (!Block(files.Builtin, r.Offset, r.Length, block)) return false;
      hit = test.Builtin(block) || (supplemented && test.User(supplement));
    }
    if (hit) hits.Add(ItemText(r), p);
  }
  return true;
}
