#include "WendleLib.h"

#include <algorithm>
#include <array>


#include "Files.h"
#include "Folders.h"
#include "Text1253.h"

std::string AppDir;
std::string CustomDir;
std::string IniPath;
std::string EntryEditMode;
std::string NewHeadword;
std::string NewDescription;
int32_t NewCategoryIndex = 0;
std::string EditHeadword;
std::string EditDescription;
int32_t EditCategoryIndex = 0;
char EditOrigin = '\0';
std::string EnglishCustomData;
std::string GreekCustomData;
std::string EnglishCustomIndex;
std::string GreekCustomIndex;
std::string TempDataFile;
std::string TempIndexFile;

namespace {

using Byte = unsigned char;

// The folding pairs: Greek capitals, then the accented vowels, to plain lower case.
struct FoldPair {
  Byte from, to;
};
constexpr FoldPair kFoldPairs[] = {
    {0xC1, 0xE1}, {0xC2, 0xE2}, {0xC3, 0xE3}, {0xC4, 0xE4}, {0xC5, 0xE5}, {0xC6, 0xE6},
    {0xC7, 0xE7}, {0xC8, 0xE8}, {0xC9, 0xE9}, {0xCA, 0xEA}, {0xCB, 0xEB}, {0xCC, 0xEC},
    {0xCD, 0xED}, {0xCE, 0xEE}, {0xCF, 0xEF}, {0xD0, 0xF0}, {0xD1, 0xF1}, {0xD3, 0xF3},
    {0xD4, 0xF4}, {0xD5, 0xF5}, {0xD6, 0xF6}, {0xD7, 0xF7}, {0xD8, 0xF8}, {0xD9, 0xF9},
    {0xDC, 0xE1}, {0xA2, 0xE1},                              // ά Ά
    {0xDD, 0xE5}, {0xB8, 0xE5},                              // έ Έ
    {0xDE, 0xE7}, {0xB9, 0xE7},                              // ή Ή
    {0xDF, 0xE9}, {0xFA, 0xE9}, {0xC0, 0xE9}, {0xBA, 0xE9}, {0xDA, 0xE9},  // ί ϊ ΐ Ί Ϊ
    {0xFC, 0xEF}, {0xBC, 0xEF},                              // ό Ό
    {0xFD, 0xF5}, {0xBE, 0xF5}, {0xFB, 0xF5}, {0xE0, 0xF5},  // ύ Ύ ϋ ΰ
    {0xFE, 0xF9}, {0xBF, 0xF9},                              // ώ Ώ
};
static_assert(sizeof(kFoldPairs) / sizeof(kFoldPairs[0]) == 43);

// Dropped from both search keys, with the blank.
constexpr Byte kKeyPunctuation[] = {'+', '*', ',', '(', ')', '/', '-', '.', '"', '`', 0xB4, '\''};

struct Tables {
  std::array<Byte, 256> fold{};      // FoldGreek, A-Z included
  std::array<Byte, 256> greekKey{};  // the key table: folding pairs, punctuation to blank
  Tables() {
    for (int c = 0; c < 256; ++c) fold[c] = greekKey[c] = static_cast<Byte>(c);
    for (int c = 'A'; c <= 'Z'; ++c) fold[c] = static_cast<Byte>(c + 32);
    for (const FoldPair& p : kFoldPairs) fold[p.from] = greekKey[p.from] = p.to;
    for (Byte c : kKeyPunctuation) greekKey[c] = ' ';
  }
};
const Tables& T() {
  static const Tables tables;
  return tables;
}

using cp1253::IsDigit;
using cp1253::IsLatin;
using cp1253::LowerAZ;
using cp1253::Trim;
using cp1253::UpToNul;

// --- scrambler constants: fixed properties of the file formats --------------------------------
// Index lines: the key modulo 7919, then modulo 1000, gives three decimal digits; the shift of
// digit i is (3 * digit + 2 * i + 1) mod 7.
constexpr int32_t kLineKeyModulus = 7919;
constexpr int kLineShiftModulus = 7;
// Built-in texts: subtract (k mod 17) + 11 from the byte at file position k; wrap by 255.
constexpr int32_t kBlockModulus = 17;
constexpr int kBlockOffset = 11;
constexpr int kBlockWrap = 255;
// User files: add (p mod 13) + 37 within the range 32..254; CR and LF travel as two code points
// that code page 1253 leaves unassigned.
constexpr int32_t kTextModulus = 13;
constexpr int kTextOffset = 37;
constexpr int kTextHigh = 254;
constexpr int kTextLow = 32;
constexpr int kTextWrap = kTextHigh - kTextLow + 1;
constexpr Byte kTextCR = 0x8D;
constexpr Byte kTextLF = 0x8F;

std::array<int, 3> LineShifts(int32_t key) {
  int32_t r = key % kLineKeyModulus;
  if (r < 0) r += kLineKeyModulus;
  r %= 1000;
  const int digits[3] = {r % 10, (r / 10) % 10, r / 100};
  std::array<int, 3> s{};
  for (int i = 0; i < 3; ++i) s[i] = (3 * digits[i] + 2 * i + 1) % kLineShiftModulus;
  return s;
}

// The pair exchange of the line scrambler into `out` (its buffer reused; not `line` itself); sign
// +1 unscrambles, -1 scrambles.
void ExchangePairsInto(int32_t key, std::string_view line, int sign, std::string& out) {
  line = line.substr(0, std::min(line.find('\0'), line.size()));
  out.assign(line);
  const size_t n = line.size();
  if (n < 2) return;
  const size_t e = n - n % 2;
  const std::array<int, 3> s = LineShifts(key);
  for (size_t p = 1; p <= e / 2; ++p) {
    const int shift = sign * s[p % 3];
    out[p - 1] = static_cast<char>(static_cast<Byte>(line[e - p - 1]) + shift);
    out[e - p - 1] = static_cast<char>(static_cast<Byte>(line[p - 1]) + shift);
  }
}

std::string ExchangePairs(int32_t key, const std::string& line, int sign) {
  std::string out;
  ExchangePairsInto(key, line, sign, out);
  return out;
}

int BlockShift(int64_t k) { return static_cast<int>(k % kBlockModulus) + kBlockOffset; }

}  // namespace

bool IsWordChar(unsigned char c) { return cp1253::IsWordChar(c); }

void FoldGreekInto(std::string_view text, std::string& out) {
  const std::string_view kept = cp1253::TrimView(text.substr(0, std::min(text.find('\0'), text.size())));
  const auto& fold = T().fold;
  out.resize(kept.size());
  for (size_t i = 0; i < kept.size(); ++i) out[i] = static_cast<char>(fold[static_cast<Byte>(kept[i])]);
}

std::string FoldGreek(const std::string& text) {
  std::string out;
  FoldGreekInto(text, out);
  return out;
}

// Blanks and control characters never reach the key, so the text needs no trimming.
int GreekKeyReader::Next() {
  const Tables& tables = T();
  while (at_ < text_.size()) {
    Byte c = LowerAZ(static_cast<Byte>(text_[at_++]));
    if (c == 0) break;  // the text ends at a NUL
    if (IsLatin(c)) c = ' ';
    else if (drop_ == 1 && IsDigit(c) && !started_) c = ' ';
    c = tables.greekKey[c];
    if (c > 32) {
      started_ = true;
      return c;
    }
  }
  at_ = text_.size();
  return -1;
}

void GreekSearchKeyInto(std::string_view text, uint8_t drop, std::string& key) {
  key.clear();
  GreekKeyReader reader(text, drop);
  for (int c = reader.Next(); c >= 0; c = reader.Next()) key += static_cast<char>(c);
}

std::string GreekSearchKey(const std::string& text, uint8_t drop) {
  std::string key;
  GreekSearchKeyInto(text, drop, key);
  return key;
}

std::string EnglishSearchKey(const std::string& text, uint8_t drop) {
  std::string key;
  for (char ch : UpToNul(text)) {
    Byte c = static_cast<Byte>(ch);
    if (c == ' ' || c == '"' || (c >= '\'' && c <= '/') || c == '`' || c == 0xB4) c = ' ';
    else if (drop == 1 && IsDigit(c) && key.empty()) c = ' ';
    if (c > 32) key += static_cast<char>(LowerAZ(c));
  }
  return key;
}

bool ContainsWholeWord(std::string_view text, std::string_view word) {
  const std::string_view t = text.substr(0, std::min(text.find('\0'), text.size()));
  const std::string_view w = word.substr(0, std::min(word.find('\0'), word.size()));
  if (t.empty() || w.empty()) return false;
  // An occurrence inside a longer word does not settle it: a later one may stand alone.
  for (size_t at = t.find(w); at != std::string_view::npos; at = t.find(w, at + 1)) {
    const size_t end = at + w.size();
    if ((at == 0 || !IsWordChar(static_cast<Byte>(t[at - 1]))) &&
        (end == t.size() || !IsWordChar(static_cast<Byte>(t[end]))))
      return true;
  }
  return false;
}

std::string UnscrambleLine(int32_t key, const std::string& line) {
  return ExchangePairs(key, line, +1);
}

void UnscrambleLineInto(int32_t key, std::string_view line, std::string& out) {
  ExchangePairsInto(key, line, +1, out);
}

std::string ScrambleLine(int32_t key, const std::string& line) {
  return ExchangePairs(key, line, -1);
}

void UnscrambleBlockInto(int32_t start, std::string_view block, std::string& out) {
  out.assign(block.substr(0, std::min(block.find('\0'), block.size())));
  // BlockShift(k) for k = start, start + 1, ...: the remainder is counted on, not divided for.
  int remainder = static_cast<int>(static_cast<int64_t>(start) % kBlockModulus);
  for (char& ch : out) {
    int v = static_cast<Byte>(ch) - (remainder + kBlockOffset);
    if (v < 1) v += kBlockWrap;
    ch = static_cast<char>(v);
    if (++remainder == kBlockModulus) remainder = 0;
  }
}

void UnscrambleWhole(std::string& file) {
  int remainder = 1 % kBlockModulus;  // the first byte is file position 1
  for (char& ch : file) {
    if (ch != 0) {
      int v = static_cast<Byte>(ch) - (remainder + kBlockOffset);
      if (v < 1) v += kBlockWrap;
      ch = static_cast<char>(v);
    }
    if (++remainder == kBlockModulus) remainder = 0;
  }
}

void FoldGreekBytes(std::string& text) {
  const auto& fold = T().fold;
  for (char& c : text) c = static_cast<char>(fold[static_cast<Byte>(c)]);
}

std::string UnscrambleBlock(int32_t start, const std::string& block) {
  std::string out;
  UnscrambleBlockInto(start, block, out);
  return out;
}

std::string ScrambleBlock(int32_t start, const std::string& text) {
  std::string out = UpToNul(text);
  int64_t k = start;
  for (char& ch : out) {
    int v = static_cast<Byte>(ch) + BlockShift(k++);
    if (v > 255) v -= kBlockWrap;
    ch = static_cast<char>(v);
  }
  return out;
}

std::string ScrambleText(const std::string& text, uint8_t direction) {
  std::string out = UpToNul(text);
  for (size_t i = 0; i < out.size(); ++i) {
    const int shift = static_cast<int>((i + 1) % kTextModulus) + kTextOffset;
    int v = static_cast<Byte>(out[i]);
    if (direction == 0) {
      if (v == '\r') v = kTextCR;
      else if (v == '\n') v = kTextLF;
      v += shift;
      if (v > kTextHigh) v -= kTextWrap;
    } else {
      v -= shift;
      if (v < kTextLow) v += kTextWrap;
      else if (v == kTextCR) v = '\r';
      else if (v == kTextLF) v = '\n';
    }
    out[i] = static_cast<char>(v);
  }
  return out;
}

std::string ReadIniLine(const std::string& path) {
  std::string line;
  rt::TextFile ini = rt::TextFile::OpenRead(path);
  if (!ini.Eof()) line = ini.ReadLine();
  ini.Close();
  return line;
}

void SaveIniLine(const std::string& value) {
  try {
    std::string old;
    if (!IniPath.empty() && rt::FileExists(IniPath)) {
      old = ReadIniLine(IniPath);
    } else {
      // When the Windows folder cannot be had, or its path does not fit, the second place is used.
      const std::string windowsDir = rt::WindowsDir(WindowsDirCapacity);
      bool created = false;
      if (!windowsDir.empty()) {
        IniPath = windowsDir + "\\" + IniFileName;
        try {
          rt::TextFile::Rewrite(IniPath).Close();
          created = rt::FileExists(IniPath);
        } catch (const rt::IoError&) {
        }
      }
      if (!created) IniPath = IniFallbackPath;
    }
    rt::TextFile f = rt::TextFile::Rewrite(IniPath);
    if (!value.empty()) f.WriteLine(value);
    else if (!old.empty()) f.WriteLine(old);
    f.Close();
  } catch (...) {
  }
}

std::string CurrentDirWithSlash() {
  std::string dir = rt::CurrentDir();
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  return dir;
}
