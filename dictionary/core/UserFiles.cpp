#include "UserFiles.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "Folders.h"
#include "OsFile.h"
#include "Text1253.h"
#include "WendleLib.h"

namespace userfiles {

// --- the file layer ----------------------------------------------------------------------------
bool FileLayer::Exists(const std::string& path) { Operation(); return rt::FileExists(path); }
rt::TextFile FileLayer::OpenRead(const std::string& path) { Operation(); return rt::TextFile::OpenRead(path); }
rt::TextFile FileLayer::Rewrite(const std::string& path) { Operation(); return rt::TextFile::Rewrite(path); }
bool FileLayer::Eof(rt::TextFile& f) { Operation(); return f.Eof(); }
std::string FileLayer::ReadLine(rt::TextFile& f) { Operation(); return f.ReadLine(); }
std::string FileLayer::ReadChars(rt::TextFile& f, size_t n) { Operation(); return f.ReadChars(n); }
void FileLayer::Write(rt::TextFile& f, std::string_view text) { Operation(); f.Write(text); }
void FileLayer::WriteLine(rt::TextFile& f, std::string_view text) { Operation(); f.WriteLine(text); }
void FileLayer::Sync(rt::TextFile& f) { Operation(); f.Sync(); }
void FileLayer::Close(rt::TextFile& f) { Operation(); f.Close(); }
bool FileLayer::Remove(const std::string& path) { Operation(); return rt::RemoveFile(path); }
bool FileLayer::Replace(const std::string& from, const std::string& to) {
  Operation();
  return rt::ReplaceFileWith(from, to);
}

FileLayer& RealFiles() {
  static FileLayer real;
  return real;
}

UserPaths CurrentPaths() {
  UserPaths p{{EnglishCustomIndex, EnglishCustomData}, {GreekCustomIndex, GreekCustomData},
              TempIndexFile, TempDataFile, ""};
  const size_t slash = TempIndexFile.find_last_of('\\');
  if (slash != std::string::npos) p.Marker = TempIndexFile.substr(0, slash + 1) + MarkerFileName;
  return p;
}

void SetUserFilePaths(const std::string& folder) {
  EnglishCustomData = folder + "VelmorC.tbo";
  GreekCustomData = folder + "VelmorHC.tbo";
  EnglishCustomIndex = folder + "VelmorIC.tbo";
  GreekCustomIndex = folder + "VelmorHIC.tbo";
  TempDataFile = folder + "templex.tbo";
  TempIndexFile = folder + "tempi.tbo";
}

namespace {

// A user file that does not read as its format says.
struct Damage {};

// The marker's lines: the language whose pair the temporary files replace, then the end mark, so
// that a marker cut short is no marker.
constexpr std::string_view kEnglishMark = "English", kGreekMark = "Greek", kEndMark = "end";

std::optional<Language> ReadMarker(const std::string& path, FileLayer& files) {
  rt::TextFile f = files.OpenRead(path);
  std::string lines[3];
  int n = 0;
  while (n < 3 && !files.Eof(f)) lines[n++] = files.ReadLine(f);
  files.Close(f);
  if (n != 2 || lines[1] != kEndMark) return std::nullopt;
  if (lines[0] == kEnglishMark) return Language::English;
  if (lines[0] == kGreekMark) return Language::Greek;
  return std::nullopt;
}

bool WriteMarker(const UserPaths& paths, Language language, FileLayer& files) {
  rt::TextFile f = files.Rewrite(paths.Marker);
  files.WriteLine(f, language == Language::Greek ? kGreekMark : kEnglishMark);
  files.WriteLine(f, kEndMark);
  files.Sync(f);
  files.Close(f);
  return true;
}

// Columns from..to (1-based, inclusive) of a line that reaches at least `to`.
std::string_view Columns(std::string_view line, size_t from, size_t to) { return line.substr(from - 1, to - from + 1); }

int32_t Digits(std::string_view s) {
  int32_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') throw Damage();
    v = v * 10 + (c - '0');
  }
  return v;
}

std::string Padded(int64_t value, int width) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(value));
  return buffer;
}

// One plain index line of the old file.
struct Line {
  std::string Text;
  int32_t Anchor, Own, Offset, Length;
  bool IsSupplement() const { return Anchor == Own; }
};

Line ParseLine(std::string plain) {
  if (plain.size() < 103) throw Damage();
  Line l{std::move(plain), 0, 0, 0, 0};
  l.Anchor = Digits(Columns(l.Text, 1, 5));
  l.Own = Digits(Columns(l.Text, 6, 10));
  l.Offset = Digits(Columns(l.Text, 91, 98));
  l.Length = Digits(Columns(l.Text, 99, 103));
  // Numbers and lengths are 16-bit in the index: the reader stops at a line that passes them.
  if (l.Anchor > 0xFFFF || l.Own > 0xFFFF || l.Length > 0xFFFF) throw Damage();
  return l;
}

// What one rewrite does to the lines of the old files.
struct Change {
  // A new line, with its text, and where it goes.
  enum class Place { None, First, BeforeAnchorAbove, AfterOwn };
  Place Where = Place::None;
  int32_t PlaceNumber = 0;  // the anchor bound, or the own number of the line to follow
  bool NewIsSupplement = false;
  uint16_t NewNumber = 0;
  std::string NewHeadword, NewText, NewCode;
  // A user entry's line to drop, by its own number.
  int32_t Drop = -1;
  // A supplement to replace (or drop, with an empty text), by its number.
  int32_t Supplement = -1;
  std::string SupplementText;
};

// The anchors of the old lines against the built-in records of the index, in the order the load
// meets them: lines anchored to 0 first, then ascending anchors, each the number of a built-in
// record at or after the one the line before was anchored to. Any other line the load would
// never merge, and it would hold up every line after it.
class AnchorWalk {
 public:
  explicit AnchorWalk(const std::vector<IndexRecord>& index) : index_(index) {}
  void Check(int32_t anchor) {
    if (anchor < last_) throw Damage();
    if (anchor == last_) return;  // 0 at the start, or the built-in record of the line before
    last_ = anchor;
    while (++at_ < index_.size() && index_[at_].Number != 0)
      if (index_[at_].Origin != 'C' && index_[at_].Number == anchor) return;
    throw Damage();
  }

 private:
  const std::vector<IndexRecord>& index_;
  int32_t last_ = 0;
  size_t at_ = 0;  // the position of the built-in record of `last_`
};

class Rewrite {
 public:
  Rewrite(const UserPaths& paths, Language language, const std::vector<IndexRecord>& index, FileLayer& files)
      : paths_(paths), pair_(paths.Of(language)), language_(language), anchors_(index), files_(files) {}

  // Runs the change; `mustExist`: a missing old file is a failure rather than an empty one.
  Outcome Run(Change change, bool mustExist) {
    try {
      if (paths_.Marker.empty() || !FinishReplacement(paths_, files_)) return Outcome::Failed;
      const bool haveIndex = files_.Exists(pair_.Index), haveData = files_.Exists(pair_.Data);
      if (mustExist && !(haveIndex && haveData)) return Outcome::Unchanged;
      rt::TextFile oldIndex, oldData;
      if (haveIndex) oldIndex = files_.OpenRead(pair_.Index);
      if (haveData) oldData = files_.OpenRead(pair_.Data);
      newIndex_ = files_.Rewrite(paths_.TempIndex);
      newData_ = files_.Rewrite(paths_.TempData);
      change_ = std::move(change);
      bool changed = false;
      int64_t oldOffset = 1;  // where the old line's text must stand, by invariant
      while (haveIndex && !files_.Eof(oldIndex)) {
        const Line line = ParseLine(ScrambleText(files_.ReadLine(oldIndex), 1));
        if (line.Offset != oldOffset) throw Damage();  // its text is not where the copy would read it
        anchors_.Check(line.Anchor);
        oldOffset += line.Length;
        std::string text;
        if (line.Length > 0) {
          if (!haveData) throw Damage();
          text = files_.ReadChars(oldData, static_cast<size_t>(line.Length));
          if (text.size() != static_cast<size_t>(line.Length)) throw Damage();
        }
        if (change_.Where == Change::Place::First ||
            (change_.Where == Change::Place::BeforeAnchorAbove && line.Anchor > change_.PlaceNumber))
          changed |= PutNew(change_.NewIsSupplement ? change_.PlaceNumber + 1 : change_.PlaceNumber);
        if (line.Own == change_.Drop && !line.IsSupplement()) {
          change_.Drop = -1;
          changed = true;
          continue;
        }
        if (line.IsSupplement() && line.Own == change_.Supplement) {
          change_.Supplement = -1;
          changed = true;
          if (!change_.SupplementText.empty())
            Put(std::string(Columns(line.Text, 1, 90)), ScrambleText(change_.SupplementText, 0), "");
          continue;
        }
        Put(std::string(Columns(line.Text, 1, 90)), text, line.Text.substr(103));
        if (change_.Where == Change::Place::AfterOwn && line.Own == change_.PlaceNumber && !line.IsSupplement())
          changed |= PutNew(line.Anchor);
      }
      if (change_.Where != Change::Place::None)
        changed |= PutNew(change_.Where == Change::Place::First ? 0
                          : change_.NewIsSupplement            ? change_.PlaceNumber + 1
                                                               : change_.PlaceNumber);
      if (haveIndex) files_.Close(oldIndex);
      files_.Sync(newIndex_);
      files_.Close(newIndex_);
      if (haveData) files_.Close(oldData);
      files_.Sync(newData_);
      files_.Close(newData_);
      if (!changed) return Outcome::Unchanged;
      return PutInPlace() ? Outcome::Stored : Outcome::Failed;
    } catch (const Damage&) {
      return Outcome::Damaged;
    } catch (const rt::IoError&) {
      return Outcome::Failed;
    }
  }

 private:
  // The new pair in place of the old: the marker first, then the two checked moves. A failed
  // first move leaves the old pair and drops the marker; after the second has failed the marker
  // stays, and the next read or change finishes the replacement.
  bool PutInPlace() {
    WriteMarker(paths_, language_, files_);
    if (!files_.Replace(paths_.TempIndex, pair_.Index)) {
      files_.Remove(paths_.Marker);
      return false;
    }
    if (!files_.Replace(paths_.TempData, pair_.Data)) return false;
    files_.Remove(paths_.Marker);  // left behind, it is dropped at the next read
    return true;
  }

  // A line of columns 1-90 as given, then the running offset, the length and the code; `text` is
  // scrambled already, as it stands in the text file (scrambling keeps the length).
  void Put(std::string head, const std::string& text, std::string_view code) {
    head += Padded(offset_, 8);
    head += Padded(static_cast<int64_t>(text.size()), 5);
    head += code;
    files_.WriteLine(newIndex_, ScrambleText(head, 0));
    if (!text.empty()) files_.Write(newData_, text);
    offset_ += static_cast<int64_t>(text.size());
  }

  bool PutNew(int32_t anchor) {
    if (change_.Where == Change::Place::None) return false;
    change_.Where = Change::Place::None;
    const int32_t own = change_.NewIsSupplement ? anchor : change_.NewNumber;
    std::string head = Padded(anchor, 5) + Padded(own, 5);
    head += change_.NewHeadword;
    head.append(HeadwordColumns - change_.NewHeadword.size(), ' ');
    Put(std::move(head), ScrambleText(change_.NewText, 0), change_.NewCode);
    return true;
  }

  const UserPaths& paths_;
  const Pair& pair_;
  Language language_;
  AnchorWalk anchors_;
  FileLayer& files_;
  Change change_;
  rt::TextFile newIndex_, newData_;
  int64_t offset_ = 1;
};

using KeyRoutine = std::string (*)(const std::string&, uint8_t);
KeyRoutine KeyOf(Language language) { return language == Language::Greek ? GreekSearchKey : EnglishSearchKey; }

// Byte order, a beginning being the smaller.
bool Greater(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) > static_cast<unsigned char>(b[i]);
  return a.size() > b.size();
}

// The insertion of `entry` among the records of `index`, leaving out the user entry `skip`.
Outcome PlanInsert(Language language, const std::vector<IndexRecord>& index, const NewEntry& entry,
                   int32_t skip, Change& change) {
  const std::string headword(cp1253::TrimView(StorableText(entry.Headword)));
  if (headword.empty()) return Outcome::Unchanged;
  if (headword.size() > HeadwordColumns || entry.Text.size() > MaxTextLength) return Outcome::TooLong;
  int32_t last = 0, count = 0, largest = 0;
  for (int32_t p = 1; p < static_cast<int32_t>(index.size()) && index[p].Number != 0; ++p) {
    last = p;
    if (index[p].Number == skip && index[p].Origin == 'C') continue;
    ++count;
    largest = std::max<int32_t>(largest, index[p].Number);
  }
  if (count >= IndexCapacity || largest >= 0xFFFF) return Outcome::Full;
  const std::string key = KeyOf(language)(headword, 1);
  int32_t p = last;
  for (; p > 0; --p) {
    if (index[p].Number == skip && index[p].Origin == 'C') continue;
    if (!Greater(KeyOf(language)(index[p].Headword.Str(), 1), key)) break;
  }
  change.NewNumber = static_cast<uint16_t>(largest + 1);
  change.NewHeadword = headword;
  change.NewText = StorableText(entry.Text);
  change.NewCode = entry.Code;
  if (p == 0) {
    change.Where = Change::Place::First;
  } else if (index[p].Origin == 'C') {
    change.Where = Change::Place::AfterOwn;
    change.PlaceNumber = index[p].Number;
  } else {
    change.Where = Change::Place::BeforeAnchorAbove;
    change.PlaceNumber = index[p].Number;
  }
  return Outcome::Stored;
}

}  // namespace

std::string StorableText(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 32 && c != '\r' && c != '\n') c = ' ';
  return s;
}

bool FinishReplacement(const UserPaths& paths, FileLayer& files) {
  try {
    if (paths.Marker.empty() || !files.Exists(paths.Marker)) return true;
    const std::optional<Language> language = ReadMarker(paths.Marker, files);
    if (language) {
      const Pair& pair = paths.Of(*language);
      if (files.Exists(paths.TempIndex) && !files.Replace(paths.TempIndex, pair.Index)) return false;
      if (files.Exists(paths.TempData) && !files.Replace(paths.TempData, pair.Data)) return false;
    }
    return files.Remove(paths.Marker) || !files.Exists(paths.Marker);
  } catch (const rt::IoError&) {
    return false;
  }
}

std::string TextFileOf(const UserPaths& paths, Language language, FileLayer& files) {
  try {
    if (!paths.Marker.empty() && files.Exists(paths.Marker) && ReadMarker(paths.Marker, files) == language &&
        !files.Exists(paths.TempIndex) && files.Exists(paths.TempData))
      return paths.TempData;
  } catch (const rt::IoError&) {
  }
  return paths.Of(language).Data;
}

Outcome InsertEntry(const UserPaths& paths, Language language, const std::vector<IndexRecord>& index,
                    const NewEntry& entry, FileLayer& files) {
  Change change;
  const Outcome planned = PlanInsert(language, index, entry, -1, change);
  if (planned != Outcome::Stored) return planned;
  return Rewrite(paths, language, index, files).Run(std::move(change), false);
}

Outcome ChangeEntry(const UserPaths& paths, Language language, const std::vector<IndexRecord>& index,
                    uint16_t number, const NewEntry& entry, FileLayer& files) {
  Change change;
  const Outcome planned = PlanInsert(language, index, entry, number, change);
  if (planned != Outcome::Stored) return planned;
  change.Drop = number;
  return Rewrite(paths, language, index, files).Run(std::move(change), false);
}

Outcome SaveSupplement(const UserPaths& paths, Language language, const std::vector<IndexRecord>& index,
                       uint16_t number, char origin, const std::string& text, FileLayer& files) {
  if (text.size() > MaxTextLength) return Outcome::TooLong;
  Change change;
  if (origin == 'A') {
    change.Supplement = number;
    change.SupplementText = StorableText(text);
  } else if (origin == 'L') {
    change.Where = Change::Place::BeforeAnchorAbove;
    change.PlaceNumber = number - 1;
    change.NewIsSupplement = true;
    change.NewText = StorableText(text);
  } else {
    return Outcome::Unchanged;
  }
  return Rewrite(paths, language, index, files).Run(std::move(change), false);
}

Outcome DeleteEntry(const UserPaths& paths, Language language, const std::vector<IndexRecord>& index,
                    uint16_t number, FileLayer& files) {
  Change change;
  change.Drop = number;
  return Rewrite(paths, language, index, files).Run(std::move(change), true);
}

}  // namespace userfiles
