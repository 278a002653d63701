// Fuzz target: a change to the user's files of random content. The input holds three parts
// separated by NUL bytes: the English user index (plain lines), its text file (plain), and the
// change: its first byte chooses insert, change, supplement or delete and the entry number, the
// rest up to a LF is the headword, after it the text. Afterwards every entry that the old files
// gave reads back with its exact text, but for the one entry the change names, and what the
// change stored reads back too; or the change was refused and both files are as they were.
#include <cstdlib>
#include <map>

#include "FuzzSupport.h"
#include "Text1253.h"
#include "UserFiles.h"
#include "WendleLib.h"

namespace {

std::string ReadFile(const std::string& path) {
  try {
    rt::ByteFile f = rt::ByteFile::OpenRead(path);
    std::string s(static_cast<size_t>(f.Size()), '\0');
    s.resize(f.BlockRead(s.data(), s.size()));
    return s;
  } catch (const rt::IoError&) {
    return "<none>";
  }
}

// The English records with their user texts, each with its number, and how often each stands.
std::map<std::string, int> Records(const userfiles::UserPaths& paths, const std::string& builtIn, int& count) {
  SupplementList supplements;
  LoadIndexesFrom({builtIn, paths.English.Index, "", 3}, supplements);
  const std::string data = ReadFile(paths.English.Data);
  auto text = [&](int32_t offset, int32_t length) {
    if (offset < 1 || static_cast<size_t>(offset - 1) + static_cast<size_t>(length) > data.size()) return std::string("?");
    return ScrambleText(data.substr(static_cast<size_t>(offset - 1), static_cast<size_t>(length)), 1);
  };
  std::map<std::string, int> out;
  count = 0;
  for (int32_t p = 1; EnglishIndex[p].Number != 0; ++p, ++count) {
    const IndexRecord& r = EnglishIndex[p];
    std::string s = std::to_string(r.Number) + "|" + r.Headword.Str() + "|" + r.Origin + "|" + r.Category.Str() + "|";
    if (r.Origin == 'C') s += text(r.Offset, r.Length);
    if (r.Origin == 'A') {
      const Supplement& sup = supplements[static_cast<size_t>(r.SupplementIndex)];
      s += text(sup.Offset, sup.Length);
    }
    ++out[s];
  }
  return out;
}

// How many records of `records` have this text behind their number.
int Holding(const std::map<std::string, int>& records, const std::string& behindNumber) {
  int n = 0;
  for (const auto& [record, times] : records)
    if (record.compare(record.find('|'), std::string::npos, behindNumber) == 0) n += times;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> parts = fuzz::Parts(std::string(reinterpret_cast<const char*>(data), size), 3);
  const userfiles::UserPaths paths{{fuzz::TempPath("VelmorIC.tbo"), fuzz::TempPath("VelmorC.tbo")},
                                   {fuzz::TempPath("VelmorHIC.tbo"), fuzz::TempPath("VelmorHC.tbo")},
                                   fuzz::TempPath("tempi.tbo"), fuzz::TempPath("templex.tbo"),
                                   fuzz::TempPath(userfiles::MarkerFileName)};
  const std::string builtIn = fuzz::TempPath("index.tbo");
  static const bool made = [&] {
    fuzz::WriteFile(builtIn, ScrambleLine(1, "1#apple#apple##1#5") + "\r\n" + ScrambleLine(2, "2#banana#banana##6#5") +
                                 "\r\n" + ScrambleLine(3, "3#cherry#cherry##11#5") + "\r\n");
    return true;
  }();
  (void)made;
  std::string index;
  for (const std::string& line : fuzz::Lines(parts[0])) index += ScrambleText(line, 0) + "\r\n";
  fuzz::WriteFile(paths.English.Index, index);
  fuzz::WriteFile(paths.English.Data, ScrambleText(parts[1], 0));
  int count = 0;
  const std::map<std::string, int> before = Records(paths, builtIn, count);
  const std::string oldFiles = ReadFile(paths.English.Index) + '\0' + ReadFile(paths.English.Data);

  const std::string& change = parts[2];
  const unsigned char op = change.empty() ? 0 : static_cast<unsigned char>(change[0]);
  const size_t lf = change.find('\n');
  const std::string headword = change.substr(change.empty() ? 0 : 1, lf == std::string::npos ? std::string::npos : lf - 1);
  const std::string text = lf == std::string::npos ? "" : change.substr(lf + 1);
  const int32_t position = 1 + (op >> 2) % (count > 0 ? count : 1);
  const IndexRecord target = EnglishIndex[position];
  userfiles::Outcome outcome = userfiles::Outcome::Unchanged;
  uint16_t affected = 0;
  switch (op & 3) {
    case 0:
      outcome = userfiles::InsertEntry(paths, Language::English, EnglishIndex, {headword, text, ""});
      break;
    case 1:
      if (target.Origin != 'C') break;
      affected = target.Number;
      outcome = userfiles::ChangeEntry(paths, Language::English, EnglishIndex, target.Number, {headword, text, "X"});
      break;
    case 2:
      if (target.Number == 0) break;
      affected = target.Number;
      outcome = userfiles::SaveSupplement(paths, Language::English, EnglishIndex, target.Number, target.Origin, text);
      break;
    case 3:
      if (target.Origin != 'C') break;
      affected = target.Number;
      outcome = userfiles::DeleteEntry(paths, Language::English, EnglishIndex, target.Number);
      break;
  }
  if (outcome != userfiles::Outcome::Stored) {
    if (ReadFile(paths.English.Index) + '\0' + ReadFile(paths.English.Data) != oldFiles) std::abort();
    return 0;
  }
  const int countBefore = count;
  const std::map<std::string, int> after = Records(paths, builtIn, count);
  // The change itself reads back: the records one more or one fewer, the new one with its text
  // (three bytes that code page 1253 leaves unassigned come back otherwise from the scrambler:
  // the two it writes for CR and LF as CR and LF, and 0xFF as a blank).
  auto readBack = [](std::string s) {
    for (char& c : s) c = c == '\x8D' ? '\r' : c == '\x8F' ? '\n' : c == '\xFF' ? ' ' : c;
    return s;
  };
  const std::string stored = std::string(cp1253::TrimRight(
      readBack(std::string(cp1253::TrimView(userfiles::StorableText(headword)))))).substr(0, 57);
  const std::string storedText = readBack(userfiles::StorableText(text));
  switch (op & 3) {
    case 0: {
      const std::string entry = "|" + stored + "|C||" + storedText;
      if (count != countBefore + 1 || Holding(after, entry) != Holding(before, entry) + 1) std::abort();
      break;
    }
    case 1:
      if (count != countBefore || Holding(after, "|" + stored + "|C|X|" + storedText) == 0) std::abort();
      break;
    case 2: {
      const bool dropped = target.Origin == 'A' && text.empty();
      if (count != countBefore || Holding(after, "|" + target.Headword.Str() + (dropped ? "|L||" : "|A||" + storedText)) == 0)
        std::abort();
      break;
    }
    case 3:
      if (count != countBefore - 1) std::abort();
      break;
  }
  // What the old files gave and the new ones lack: at most one record, the one the change names.
  int missing = 0;
  for (const auto& [record, n] : before) {
    const auto found = after.find(record);
    const int lack = n - (found == after.end() ? 0 : found->second);
    if (lack <= 0) continue;
    missing += lack;
    if (affected == 0 || record.compare(0, record.find('|'), std::to_string(affected)) != 0) std::abort();
  }
  if (missing > 1) std::abort();
  return 0;
}
