#include "MainData.h"

#include <algorithm>
#include <stdexcept>

#include "Files.h"
#include "Folders.h"
#include "Text1253.h"
#include "UserFiles.h"
#include "WendleLib.h"

const LetterRange EnglishLetterStart[26] = {
    {1, 2778},        {2779, 6051},     {6052, 11909},    {11910, 14862},   {14863, 17392},
    {17393, 19221},   {19222, 20943},   {20944, 23097},   {23098, 25026},   {25027, 25326},
    {25327, 25574},   {25575, 27247},   {27248, 30608},   {30609, 31533},   {31534, 32691},
    {32692, 37913},   {37914, 38165},   {38166, 39931},   {39932, 45598},   {45599, 48158},
    {48159, 49201},   {49202, 49870},   {49871, 50587},   {50588, 50654},   {50655, 50777},
    {50778, 50929},
};

const LetterRange GreekLetterStart[25] = {
    {1, 6698},       {6699, 8051},    {8052, 9581},    {9582, 11732},   {11733, 15437},
    {15438, 15842},  {15843, 16211},  {16212, 16870},  {16871, 17432},  {17433, 20809},
    {20810, 21940},  {21941, 25075},  {25076, 26335},  {26336, 27542},  {27543, 28564},
    {28565, 35081},  {35082, 35549},  {1, 1},          {35550, 40504},  {40505, 43163},
    {43164, 44209},  {44210, 45679},  {45680, 46700},  {46701, 47160},  {47161, 47310},
};

std::vector<IndexRecord> EnglishIndex(IndexSlots);
std::vector<IndexRecord> GreekIndex(IndexSlots);
std::vector<AbbreviationRecord> Abbreviations;
std::vector<CategoryRecord> EnglishCategories;
std::vector<CategoryRecord> GreekCategories;

namespace {

// A field that does not hold what its format says; ends the load that meets it.
class BadField : public std::runtime_error {
 public:
  BadField() : std::runtime_error("bad field") {}
};

// Columns from..to (1-based, inclusive) of a line, as far as the line reaches.
std::string_view Columns(std::string_view line, size_t from, size_t to) {
  if (from > line.size()) return {};
  return line.substr(from - 1, std::min(to, line.size()) - (from - 1));
}

using cp1253::TrimRight;
constexpr auto Trim = cp1253::TrimView;

// A decimal integer: leading blanks, then at least one digit and nothing else. It must fit
// `max`, the width of the field it goes to.
int32_t Decimal(std::string_view s, int64_t max) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  if (s.empty()) throw BadField();
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') throw BadField();
    v = v * 10 + (c - '0');
    if (v > max) throw BadField();
  }
  return static_cast<int32_t>(v);
}
constexpr int64_t kWord = 0xFFFF;
constexpr int64_t kInt = 0x7FFFFFFF;

// One plain line of the built-in index: number#headword#key#category#offset#length.
void ParseBuiltInLine(std::string_view line, IndexRecord& r) {
  std::string_view field[6];
  for (int i = 0; i < 5; ++i) {
    const size_t hash = line.find('#');
    if (hash == std::string_view::npos) throw BadField();  // the number fields come out empty
    field[i] = line.substr(0, hash);
    line.remove_prefix(hash + 1);
  }
  field[5] = line;
  r.Number = static_cast<uint16_t>(Decimal(field[0], kWord));
  if (r.Number == 0) throw BadField();  // 0 marks the end of the index
  r.Headword.Assign(TrimRight(field[1]));
  r.Key.Assign(TrimRight(field[2]));
  r.Category.Assign(TrimRight(field[3]));
  r.Origin = 'L';
  r.Offset = Decimal(field[4], kInt);
  r.Length = static_cast<uint16_t>(Decimal(field[5], kWord));
}

// One plain line of a user index file, its numeric fields read.
struct UserLine {
  std::string Text;
  int32_t Anchor = 0;
  bool IsSupplement = false;  // columns 1-5 equal columns 6-10
  uint16_t Number = 0;        // a user entry's own number
  int32_t Offset = 0;
  int32_t Length = 0;
};

// The user index file of one language, read one line ahead of the merge. A line that does not
// read as its format says (and a file that cannot be read on) is damage: the merge of this file
// ends there, before that line, and the built-in entries load on without it.
class UserIndex {
 public:
  explicit UserIndex(const std::string& path) {
    try {
      if (!path.empty() && rt::FileExists(path)) file_ = rt::TextFile::OpenRead(path);
    } catch (...) {
      damaged_ = true;
    }
    Next();
  }
  bool Pending() const { return pending_; }
  int32_t Anchor() const { return line_.Anchor; }
  const UserLine& Line() const { return line_; }
  void Next() {
    pending_ = false;
    if (damaged_ || !file_.IsOpen()) return;
    try {
      if (file_.Eof()) return;
      file_.ReadLineInto(raw_);
      line_.Text = ScrambleText(raw_, 1);
      Parse(line_);
      pending_ = true;
    } catch (...) {
      damaged_ = true;
    }
  }

 private:
  static void Parse(UserLine& l) {
    const std::string_view anchor = Columns(l.Text, 1, 5), own = Columns(l.Text, 6, 10);
    l.Anchor = Decimal(anchor, kWord);
    l.IsSupplement = anchor == own;
    l.Number = l.IsSupplement ? 0 : static_cast<uint16_t>(Decimal(own, kWord));
    l.Offset = Decimal(Columns(l.Text, 91, 98), kInt);
    l.Length = Decimal(Columns(l.Text, 99, 103), kWord);
  }

  rt::TextFile file_;
  bool pending_ = false, damaged_ = false;
  std::string raw_;
  UserLine line_;
};

using KeyRoutine = std::string (*)(const std::string&, uint8_t);

// One language section of the built-in index with its user index file merged in.
class SectionLoad {
 public:
  SectionLoad(std::vector<IndexRecord>& index, KeyRoutine key, int32_t builtInExpected,
              SupplementList& supplements, size_t& written)
      : index_(index), key_(key), expected_(builtInExpected), supplements_(supplements), written_(written) {}
  ~SectionLoad() { written_ = std::max(written_, static_cast<size_t>(p_)); }

  // lineLimit < 0: to the end of the file.
  void Run(rt::TextFile& builtIn, int32_t lineLimit, const std::string& userPath) {
    UserIndex user(userPath);
    TakeUnanchored(user);
    std::string raw, plain;  // one line's buffers, reused for every line
    while (!builtIn.Eof() && (lineLimit < 0 || k_ < lineLimit)) {
      ++k_;
      builtIn.ReadLineInto(raw);
      if (p_ >= IndexCapacity) continue;  // full: the rest of the section is passed over
      const int32_t b = ++p_;
      IndexRecord r{};  // stored whole or not at all
      UnscrambleLineInto(k_, raw, plain);
      ParseBuiltInLine(plain, r);
      index_[b] = r;
      while (user.Pending() && user.Anchor() == index_[b].Number) {
        Merge(user.Line(), b);
        user.Next();
      }
      TakeUnanchored(user);
    }
  }

 private:
  // Lines anchored to 0 belong to no built-in entry: a user entry that sorts before every entry
  // of its language. They are taken where they come up, ahead of the first entry in an ordered
  // file, so that they neither go missing nor hold up the lines after them.
  void TakeUnanchored(UserIndex& user) {
    while (user.Pending() && user.Anchor() == 0) {
      Merge(user.Line(), 0);
      user.Next();
    }
  }

  // User entries may take only the room that the built-in entries still to come leave free.
  bool UserEntryFits() const {
    const int32_t toCome = std::max(0, expected_ - k_);
    return p_ + 1 + toCome <= IndexCapacity;
  }

  void Merge(const UserLine& line, int32_t b) {
    if (!line.IsSupplement) {
      // Number 0 would end the index in the middle; a full index takes no more user entries.
      if (line.Number == 0 || !UserEntryFits()) return;
      IndexRecord& r = index_[++p_];
      r.Number = line.Number;
      r.Headword.Assign(TrimRight(Columns(line.Text, 11, 90)));
      r.Key.Assign(key_(r.Headword.Str(), 1));
      r.Category.Assign(Columns(line.Text, 104, 118));
      r.Origin = 'C';
      r.Offset = line.Offset;
      r.Length = static_cast<uint16_t>(line.Length);
      return;
    }
    if (b == 0) return;  // a supplement of no entry
    supplements_.push_back({line.Offset, line.Length});
    index_[b].Origin = 'A';
    index_[b].SupplementIndex = static_cast<int32_t>(supplements_.size() - 1);
  }

  std::vector<IndexRecord>& index_;
  KeyRoutine key_;
  int32_t expected_;
  SupplementList& supplements_;
  size_t& written_;  // the highest slot written, kept when the load ends, also by an error
  int32_t k_ = 0;  // line number within the section
  int32_t p_ = 0;  // position in the array
};

template <typename Record>
void Zero(std::vector<Record>& v, size_t n) {
  v.assign(n, Record{});  // keeps the block when it is large enough
}

// The highest slot of each index array that a load has written since the array was last cleared
// whole. A load clears only the slots up to there, and on up to the first zero record (records
// that were placed into the array by other means stand contiguous from slot 1), not all 60,002.
size_t EnglishWritten = IndexSlots, GreekWritten = IndexSlots;

void ClearIndex(std::vector<IndexRecord>& index, size_t& written) {
  if (index.size() != static_cast<size_t>(IndexSlots) || written >= index.size()) {
    Zero(index, IndexSlots);
  } else {
    size_t end = written + 1;
    while (end < index.size() && index[end].Number != 0) ++end;
    std::fill(index.begin(), index.begin() + static_cast<std::ptrdiff_t>(std::min(end + 1, index.size())), IndexRecord{});
  }
  written = 0;
}

}  // namespace

void LoadIndexesFrom(const IndexSources& sources, SupplementList& supplements) {
  ClearIndex(EnglishIndex, EnglishWritten);
  ClearIndex(GreekIndex, GreekWritten);
  try {
    rt::TextFile builtIn = rt::TextFile::OpenRead(sources.BuiltIn);
    SectionLoad(EnglishIndex, EnglishSearchKey, sources.EnglishLines, supplements, EnglishWritten)
        .Run(builtIn, sources.EnglishLines, sources.EnglishCustom);
    SectionLoad(GreekIndex, GreekSearchKey, GreekEntryCount, supplements, GreekWritten)
        .Run(builtIn, -1, sources.GreekCustom);
  } catch (...) {
  }
}

void LoadIndexes(SupplementList& supplements) {
  userfiles::FinishReplacement(userfiles::CurrentPaths());  // a change cut short is finished first
  LoadIndexesFrom({AppDir + IndexFileName, EnglishCustomIndex, GreekCustomIndex, EnglishEntryCount},
                  supplements);
}

void LoadAbbreviationsFrom(const std::string& path) {
  try {
    if (!rt::FileExists(path)) return;
    Zero(Abbreviations, AbbreviationCount + 1);
    rt::TextFile f = rt::TextFile::OpenRead(path);
    for (int32_t i = 1; i <= AbbreviationCount && !f.Eof(); ++i) {
      const std::string line = f.ReadLine();
      AbbreviationRecord& r = Abbreviations[i];
      constexpr size_t mark = FieldWidth::AbbreviationCode + 1;
      r.Code.Assign(Trim(Columns(line, 1, FieldWidth::AbbreviationCode)));
      r.SubjectField = line.size() >= mark && static_cast<unsigned char>(line[mark - 1]) == 0xCD;
      r.Description.Assign(Trim(Columns(line, mark + 1, mark + FieldWidth::AbbreviationDescription)));
    }
  } catch (...) {
  }
}

void LoadAbbreviations() { LoadAbbreviationsFrom(AppDir + AbbreviationFileName); }

void LoadCategoriesFrom(const std::string& path) {
  Zero(EnglishCategories, EnglishCategoryCount + 1);
  Zero(GreekCategories, GreekCategoryCount + 1);
  try {
    rt::TextFile f = rt::TextFile::OpenRead(path);
    std::string line = f.ReadLine();
    int32_t e = 0, g = 0;
    // One line ahead: the line in hand when the file is found at its end is not stored, so the
    // file closes with an empty line after its last row.
    while (!f.Eof()) {
      const int32_t number = Decimal(Trim(Columns(line, 1, 5)), kWord);
      const std::string code = UnscrambleLine(number, std::string(Columns(line, 7, 6 + FieldWidth::Category)));
      const bool english = line.size() >= 6 && line[5] == 'E';
      std::vector<CategoryRecord>& table = english ? EnglishCategories : GreekCategories;
      int32_t& row = english ? e : g;
      if (row + 1 < static_cast<int32_t>(table.size())) {  // rows beyond the capacity are passed over
        CategoryRecord& r = table[++row];
        r.Number = static_cast<uint16_t>(number);
        r.Code.Assign(code);
      }
      line = f.ReadLine();
    }
  } catch (...) {
  }
}

void LoadCategories() { LoadCategoriesFrom(AppDir + CategoryFileName); }

bool HasCategory(int32_t position, Language language, const std::string& code) {
  const bool english = language == Language::English;
  const std::vector<IndexRecord>& index = english ? EnglishIndex : GreekIndex;
  if (position < 0 || position >= static_cast<int32_t>(index.size())) return false;
  const IndexRecord& r = index[position];
  if (r.Category.Empty()) return false;
  if (r.Category == code) return true;
  if (r.Category != MultiCategory) return false;
  const std::vector<CategoryRecord>& table = english ? EnglishCategories : GreekCategories;
  const int32_t capacity = english ? EnglishCategoryCount : GreekCategoryCount;
  const int32_t last = std::min<int32_t>(capacity, static_cast<int32_t>(table.size()) - 1);
  for (int32_t row = 1; row <= last && table[row].Number <= r.Number; ++row)
    if (table[row].Number == r.Number && table[row].Code == code) return true;
  return false;
}
