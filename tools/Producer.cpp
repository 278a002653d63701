#include "Producer.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "Cp1253.h"
#include "Files.h"
#include "Folders.h"
#include "MainData.h"
#include "WendleLib.h"

namespace {

using Byte = unsigned char;

constexpr size_t kHeadwordWidth = FieldWidth::Headword;
constexpr size_t kKeyWidth = FieldWidth::Key;
constexpr size_t kCategoryWidth = FieldWidth::Category;
constexpr size_t kCodeColumns = FieldWidth::AbbreviationCode;
constexpr size_t kDescriptionColumns = FieldWidth::AbbreviationDescription;
constexpr size_t kMaxTextLength = 0xFFFF;
constexpr int32_t kMaxSubjectFields = 200;  // the capacity of the search dialog's subject-field list
constexpr Byte kSubjectMark = 0xCD;         // Greek capital Nu

std::string Quote(const SourceEntry& e) { return "\"" + rt::Cp1253ToUtf8(e.Headword) + "\" (" + e.Where + ")"; }

[[noreturn]] void Refuse(const std::string& message) { throw ProduceError(message); }

bool HasControl(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<Byte>(c) < 32; });
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == '\t') out.emplace_back();
    else out.back() += c;
  }
  return out;
}

// UTF-8 to cp1253; a character the code page lacks (it comes back as '?') is refused.
std::string ToCp1253(const std::string& utf8, const std::string& where) {
  const std::string out = rt::Utf8ToCp1253(utf8);
  if (std::count(out.begin(), out.end(), '?') != std::count(utf8.begin(), utf8.end(), '?'))
    Refuse(where + ": a character outside code page 1253");
  return out;
}

template <typename Record, typename Parse>
std::vector<Record> ReadList(const std::string& path, Parse parse) {
  std::vector<Record> out;
  try {
    rt::TextFile f = rt::TextFile::OpenRead(path);
    for (int n = 1; !f.Eof(); ++n) {
      const std::string line = f.ReadLine();
      if (line.empty() || line[0] == '#') continue;
      out.push_back(parse(SplitTabs(line), path + ":" + std::to_string(n)));
    }
  } catch (const rt::IoError& e) {
    Refuse(e.what());
  }
  return out;
}

std::string Unescape(const std::string& text, const std::string& where) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    const char next = i + 1 < text.size() ? text[++i] : '\0';
    if (next == 'n') out += "\r\n";
    else if (next == '\\') out += '\\';
    else Refuse(where + ": unknown escape in the text");
  }
  return out;
}

// --- one language --------------------------------------------------------------------------------

struct Language {
  const char* name;
  std::string (*key)(const std::string&, uint8_t);
  const LetterRange* table;
  int rows;
  Byte firstLetter;
  int32_t entryCount;
  int32_t categoryCapacity;
  char categoryMark;
};

const Language kEnglish{"English", EnglishSearchKey, EnglishLetterStart, 26, 'a',
                        EnglishEntryCount, EnglishCategoryCount, 'E'};
const Language kGreek{"Greek", GreekSearchKey, GreekLetterStart, 25, GreekFirstLetter,
                      GreekEntryCount, GreekCategoryCount, 'G'};

struct Prepared {
  const SourceEntry* source;
  std::string key;
  std::string category;
};

// The row of a key's first letter, or -1 when it has no letter group (final sigma's row
// holds no group).
int LetterRow(const Language& lang, Byte first) {
  if (first < lang.firstLetter || first >= lang.firstLetter + lang.rows) return -1;
  if (&lang == &kGreek && first == GreekFinalSigma) return -1;
  return first - lang.firstLetter;
}

std::string LetterName(const Language& lang, int row) {
  return rt::Cp1253ToUtf8(std::string(1, static_cast<char>(lang.firstLetter + row)));
}

std::vector<Prepared> Prepare(const Language& lang, const std::vector<SourceEntry>& entries,
                              const std::set<std::string>& subjectFields) {
  std::vector<Prepared> out;
  out.reserve(entries.size());
  for (const SourceEntry& e : entries) {
    const std::string& h = e.Headword;
    if (h.empty()) Refuse(std::string(lang.name) + " entry " + e.Where + ": empty headword");
    if (HasControl(h) || static_cast<Byte>(h.front()) <= 32 || static_cast<Byte>(h.back()) <= 32)
      Refuse(std::string(lang.name) + " entry " + Quote(e) + ": blanks around or control characters in the headword");
    if (h.find('#') != std::string::npos)
      Refuse(std::string(lang.name) + " entry " + Quote(e) + ": \"#\" in the headword");
    if (h.size() > kHeadwordWidth)
      Refuse(std::string(lang.name) + " entry " + Quote(e) + ": headword longer than 57 characters");
    Prepared p{&e, lang.key(h, 1), {}};
    if (p.key.empty()) Refuse(std::string(lang.name) + " entry " + Quote(e) + ": its search key is empty");
    if (p.key.size() > kKeyWidth)
      Refuse(std::string(lang.name) + " entry " + Quote(e) + ": search key longer than 42 characters");
    if (LetterRow(lang, static_cast<Byte>(p.key[0])) < 0)
      Refuse(std::string(lang.name) + " entry " + Quote(e) + ": its search key begins with no letter of the letter table");
    if (e.Text.size() > kMaxTextLength)
      Refuse(std::string(lang.name) + " entry " + Quote(e) + ": text of " + std::to_string(e.Text.size()) +
             " bytes, more than the length field holds (65535)");
    for (size_t i = 0; i < e.Text.size(); ++i) {
      const Byte c = static_cast<Byte>(e.Text[i]);
      const bool lineBreak = c == '\r' && i + 1 < e.Text.size() && e.Text[i + 1] == '\n';
      if (lineBreak) ++i;
      else if (c < 32) Refuse(std::string(lang.name) + " entry " + Quote(e) + ": control character in the text");
    }
    std::set<std::string> seen;
    for (const std::string& code : e.Codes) {
      if (!subjectFields.count(code))
        Refuse(std::string(lang.name) + " entry " + Quote(e) + ": \"" + rt::Cp1253ToUtf8(code) +
               "\" is no subject field of the abbreviation table");
      if (!seen.insert(code).second)
        Refuse(std::string(lang.name) + " entry " + Quote(e) + ": subject field given twice");
    }
    if (e.Codes.size() == 1) p.category = e.Codes[0];
    else if (e.Codes.size() > 1) p.category = MultiCategory;
    out.push_back(std::move(p));
  }
  std::stable_sort(out.begin(), out.end(), [](const Prepared& a, const Prepared& b) {
    if (a.key != b.key) return a.key < b.key;  // std::string compares as unsigned bytes
    return a.source->Headword < b.source->Headword;
  });
  // Every letter group must hold exactly the lines its row gives.
  std::vector<int32_t> count(lang.rows, 0);
  for (const Prepared& p : out) ++count[LetterRow(lang, static_cast<Byte>(p.key[0]))];
  size_t at = 0;
  for (int row = 0; row < lang.rows; ++row) {
    if (&lang == &kGreek && lang.firstLetter + row == GreekFinalSigma) continue;
    const int32_t want = lang.table[row].Last - lang.table[row].First + 1;
    if (count[row] > want)
      Refuse(std::string(lang.name) + " letter " + LetterName(lang, row) + ": " + std::to_string(count[row]) +
             " entries, its group holds " + std::to_string(want) + "; the first beyond it is " +
             Quote(*out[at + want].source));
    if (count[row] < want)
      Refuse(std::string(lang.name) + " letter " + LetterName(lang, row) + ": " + std::to_string(count[row]) +
             " entries, its group needs " + std::to_string(want));
    at += count[row];
  }
  return out;
}

std::string Padded(const std::string& s, size_t width) { return s + std::string(width - std::min(width, s.size()), ' '); }

void Section(const Language& lang, const std::vector<Prepared>& entries, DataFiles& files) {
  int32_t categoryRows = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    const int32_t number = static_cast<int32_t>(i + 1);
    const Prepared& p = entries[i];
    const std::string& text = p.source->Text;
    if (files.Texts.size() + text.size() > static_cast<size_t>(INT32_MAX))
      Refuse(std::string(lang.name) + " entry " + Quote(*p.source) + ": the texts file would pass 2 GB");
    const int32_t offset = static_cast<int32_t>(files.Texts.size() + 1);
    files.Texts += ScrambleBlock(offset, text);
    const std::string line = std::to_string(number) + "#" + p.source->Headword + "#" + p.key + "#" +
                             p.category + "#" + std::to_string(offset) + "#" + std::to_string(text.size());
    files.Index += ScrambleLine(number, line);
    files.Index += "\r\n";
    if (p.category != MultiCategory) continue;
    for (const std::string& code : p.source->Codes) {
      if (++categoryRows > lang.categoryCapacity)
        Refuse(std::string(lang.name) + " entry " + Quote(*p.source) + ": more than " +
               std::to_string(lang.categoryCapacity) + " rows in the multi-category table");
      char head[8];
      std::snprintf(head, sizeof head, "%5d%c", number, lang.categoryMark);
      files.Categories += head + ScrambleLine(number, code) + "\r\n";
    }
  }
}

std::set<std::string> CheckAbbreviations(const std::vector<SourceAbbreviation>& rows, DataFiles& files) {
  if (static_cast<int32_t>(rows.size()) != AbbreviationCount)
    Refuse("the abbreviation table has " + std::to_string(rows.size()) + " rows; it must have " +
           std::to_string(AbbreviationCount));
  std::set<std::string> codes, subjectFields;
  for (const SourceAbbreviation& r : rows) {
    const std::string what = "abbreviation \"" + rt::Cp1253ToUtf8(r.Code) + "\" (" + r.Where + ")";
    if (r.Code.empty() || r.Code.size() > kCodeColumns) Refuse(what + ": a code has 1 to 10 characters");
    if (HasControl(r.Code) || r.Code.front() == ' ' || r.Code.back() == ' ' || r.Code.find('#') != std::string::npos)
      Refuse(what + ": blanks around, control characters or \"#\" in the code");
    if (r.Code == MultiCategory) Refuse(what + ": the code is reserved");
    if (r.Description.size() > kDescriptionColumns || HasControl(r.Description))
      Refuse(what + ": the description has at most 65 characters and no control characters");
    if (!codes.insert(r.Code).second) Refuse(what + ": the code stands twice");
    if (r.SubjectField) subjectFields.insert(r.Code);
    files.Abbreviations += Padded(r.Code, kCodeColumns);
    files.Abbreviations += static_cast<char>(r.SubjectField ? kSubjectMark : ' ');
    files.Abbreviations += r.Description + "\r\n";
  }
  if (static_cast<int32_t>(subjectFields.size()) > kMaxSubjectFields)
    Refuse("the abbreviation table flags " + std::to_string(subjectFields.size()) +
           " subject fields; at most 200 fit the search dialog");
  static_assert(kCategoryWidth >= kCodeColumns);
  return subjectFields;
}

}  // namespace

std::vector<SourceEntry> ReadEntryList(const std::string& path) {
  return ReadList<SourceEntry>(path, [](const std::vector<std::string>& f, const std::string& where) {
    if (f.size() != 3) Refuse(where + ": an entry line has three fields separated by tabs");
    SourceEntry e;
    e.Where = where;
    e.Headword = ToCp1253(f[0], where);
    std::string code;
    for (char c : ToCp1253(f[1], where) + " ") {
      if (c != ' ') code += c;
      else if (!code.empty()) e.Codes.push_back(std::move(code)), code.clear();
    }
    e.Text = Unescape(ToCp1253(f[2], where), where);
    return e;
  });
}

std::vector<SourceAbbreviation> ReadAbbreviationList(const std::string& path) {
  return ReadList<SourceAbbreviation>(path, [](const std::vector<std::string>& f, const std::string& where) {
    if (f.size() != 3 || (f[1] != "S" && f[1] != "-"))
      Refuse(where + ": an abbreviation line is code TAB S or - TAB description");
    return SourceAbbreviation{ToCp1253(f[0], where), f[1] == "S", ToCp1253(f[2], where), where};
  });
}

DataFiles BuildDataFiles(const SourceLists& sources) {
  DataFiles files;
  const std::set<std::string> subjectFields = CheckAbbreviations(sources.Abbreviations, files);
  const std::vector<Prepared> english = Prepare(kEnglish, sources.English, subjectFields);
  const std::vector<Prepared> greek = Prepare(kGreek, sources.Greek, subjectFields);
  Section(kEnglish, english, files);
  Section(kGreek, greek, files);
  files.Categories += "\r\n";  // the closing line that the table's read-ahead leaves unstored
  return files;
}

void WriteDataFiles(const DataFiles& files, const std::string& dataDir) {
  const std::pair<const char*, const std::string*> all[] = {
      {IndexFile, &files.Index}, {TextsFile, &files.Texts},
      {CategoriesFile, &files.Categories}, {AbbreviationsFile, &files.Abbreviations}};
  const auto path = [&](const char* name, const char* suffix) { return dataDir + "\\" + name + suffix; };
  const auto removeNew = [&] {
    for (const auto& f : all) rt::RemoveFile(path(f.first, ".new"));
  };
  if (!rt::ForceDirectories(dataDir)) Refuse("cannot create the folder " + dataDir);
  try {
    for (const auto& f : all) {
      rt::ByteFile out = rt::ByteFile::Rewrite(path(f.first, ".new"));
      out.BlockWrite(f.second->data(), f.second->size());
      out.Close();
    }
  } catch (const rt::IoError& e) {
    removeNew();
    Refuse(e.what());
  }
  for (const auto& f : all) {
    const std::string target = path(f.first, "");
    if (rt::FileExists(target) && !rt::RemoveFile(target)) {
      removeNew();
      Refuse("cannot replace " + target);
    }
    if (!rt::RenameFile(path(f.first, ".new"), target)) {
      removeNew();
      Refuse("cannot write " + target);
    }
  }
}
