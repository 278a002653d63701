// sample-sources: turns real dictionary data into the producer's source lists for the sample
// disc. Headwords and translations come from two dictd dictionaries (English-Greek and
// Greek-English, each also read in reverse: a word that an entry translates to becomes a
// headword whose text holds that entry's headword). Each letter group is then brought to its
// exact size: thinned evenly when the dictionaries give too many headwords, filled from a word
// list with entries that say the sample has no translation when they give too few. What code
// page 1253 cannot hold is dropped. Subject fields are given by English key words.
//
//   sample-sources --eng-ell INDEX DICT --ell-eng INDEX DICT --english-words FILE
//                  --greek-words FILE --abbreviations FILE --out FOLDER
// Writes FOLDER/english.txt and FOLDER/greek.txt (UTF-8). The dict files are uncompressed, the
// word lists UTF-8 (a hunspell .dic: its flags after "/" are dropped).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Cp1253.h"
#include "Text1253.h"
#include "MainData.h"
#include "WendleLib.h"

namespace {

using Byte = unsigned char;

struct Entry {
  std::string headword;               // cp1253
  std::vector<std::string> lines;     // text lines, cp1253
  std::set<std::string> codes;        // subject fields
  std::string english;                // the English words of the entry, for the subject fields
};

// A language's headwords by headword.
using Entries = std::map<std::string, Entry>;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> out;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

using cp1253::Trim;

// cp1253, or empty when the code page cannot hold the text.
std::string ToCp1253(const std::string& utf8) {
  const std::string out = rt::Utf8ToCp1253(utf8);
  if (std::count(out.begin(), out.end(), '?') != std::count(utf8.begin(), utf8.end(), '?')) return {};
  return out;
}

bool HasGreek(const std::string& cp) {
  return std::any_of(cp.begin(), cp.end(), [](char c) { return static_cast<Byte>(c) >= 0xB6; });
}

int Base64(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  throw std::runtime_error("bad number in a dictd index");
}
size_t Base64Number(const std::string& s) {
  size_t v = 0;
  for (char c : s) v = v * 64 + Base64(c);
  return v;
}

struct DictEntry {
  std::string headword;            // cp1253
  std::string pos;                 // "n", "v", ... from the first line
  std::vector<std::string> lines;  // cp1253, the body after the headword line
};

// A dictd dictionary: its index points into the uncompressed dict file.
std::vector<DictEntry> ReadDictd(const std::string& indexPath, const std::string& dictPath) {
  const std::string dict = ReadFile(dictPath);
  std::vector<DictEntry> out;
  for (const std::string& row : SplitLines(ReadFile(indexPath))) {
    const size_t t1 = row.find('\t'), t2 = row.rfind('\t');
    if (t1 == std::string::npos || t1 == t2 || row.compare(0, 2, "00") == 0) continue;
    const size_t off = Base64Number(row.substr(t1 + 1, t2 - t1 - 1)), len = Base64Number(row.substr(t2 + 1));
    if (off + len > dict.size()) throw std::runtime_error("a dictd index points past its dict file");
    const std::vector<std::string> body = SplitLines(dict.substr(off, len));
    DictEntry e;
    e.headword = ToCp1253(Trim(row.substr(0, t1)));
    if (e.headword.empty() || body.empty()) continue;
    const size_t lt = body[0].find('<'), gt = body[0].find('>', lt == std::string::npos ? 0 : lt);
    if (lt != std::string::npos && gt != std::string::npos) e.pos = body[0].substr(lt + 1, gt - lt - 1);
    for (size_t i = 1; i < body.size(); ++i) {
      const std::string line = ToCp1253(Trim(body[i]));
      if (!line.empty()) e.lines.push_back(line);
    }
    if (!e.lines.empty()) out.push_back(std::move(e));
  }
  return out;
}

// The abbreviation of a part of speech, from the table.
std::string PartOfSpeech(const std::string& pos) {
  static const std::map<std::string, std::string> names = {
      {"n", u8"ουσ."}, {"v", u8"ρ."}, {"adj", u8"επίθ."}, {"adv", u8"επίρρ."}, {"prep", u8"προθ."},
      {"conj", u8"σύνδ."}, {"pron", u8"αντων."}, {"int", u8"επιφ."}, {"num", u8"αριθμ."}, {"art", u8"άρθρ."}};
  const auto it = names.find(pos);
  return it == names.end() ? "" : rt::Utf8ToCp1253(it->second);
}

// The words and phrases a translation line lists: split at commas and semicolons, a leading
// number ("1. ") and bracketed remarks dropped, an English "to " before a verb dropped.
std::vector<std::string> Phrases(const std::string& line, bool english) {
  std::string plain;
  int depth = 0;
  for (char c : line) {
    if (c == '(') ++depth;
    else if (c == ')') depth = std::max(0, depth - 1);
    else if (depth == 0) plain += c;
  }
  std::vector<std::string> out;
  std::string part;
  for (char c : plain + ",") {
    if (c != ',' && c != ';') {
      part += c;
      continue;
    }
    std::string p = Trim(part);
    part.clear();
    size_t digits = 0;
    while (digits < p.size() && p[digits] >= '0' && p[digits] <= '9') ++digits;
    if (digits > 0 && digits < p.size() && p[digits] == '.') p = Trim(p.substr(digits + 1));
    if (english && p.compare(0, 3, "to ") == 0) p = p.substr(3);
    if (!p.empty()) out.push_back(p);
  }
  return out;
}

// Subject fields by English key words (whole words of the entry's English side).
const std::vector<std::pair<const char*, const char*>>& SubjectWords() {
  static const std::vector<std::pair<const char*, const char*>> words = {
      {"disease", u8"ιατρ."},   {"medical", u8"ιατρ."},   {"medicine", u8"ιατρ."}, {"surgery", u8"χειρ."},
      {"plant", u8"βοτ."},      {"tree", u8"βοτ."},       {"flower", u8"βοτ."},    {"herb", u8"βοτ."},
      {"bird", u8"ορνιθ."},     {"fish", u8"ιχθυολ."},    {"insect", u8"εντομ."},  {"animal", u8"ζωολ."},
      {"music", u8"μουσ."},     {"musical", u8"μουσ."},   {"song", u8"μουσ."},     {"law", u8"νομ."},
      {"legal", u8"νομ."},      {"court", u8"νομ."},      {"ship", u8"ναυτ."},     {"sail", u8"ναυτ."},
      {"boat", u8"ναυτ."},      {"church", u8"εκκλ."},    {"priest", u8"εκκλ."},   {"army", u8"στρατ."},
      {"military", u8"στρατ."}, {"soldier", u8"στρατ."},  {"weapon", u8"στρατ."},  {"computer", u8"πληροφ."},
      {"money", u8"οικ."},      {"price", u8"οικ."},      {"chemical", u8"χημ."},  {"acid", u8"χημ."},
      {"mathematics", u8"μαθ."}, {"number", u8"μαθ."},   {"angle", u8"γεωμ."},    {"food", u8"γαστρ."},
      {"cook", u8"μαγειρ."},    {"bread", u8"αρτοπ."},    {"dance", u8"χορ."},     {"theatre", u8"θέατρ."},
      {"star", u8"αστρον."},    {"planet", u8"αστρον."},  {"rock", u8"γεωλ."},     {"stone", u8"γεωλ."},
      {"painting", u8"ζωγρ."},  {"paint", u8"ζωγρ."},     {"photograph", u8"φωτογρ."}, {"bank", u8"τραπ."},
      {"tax", u8"φορολ."},      {"police", u8"αστυν."},   {"crime", u8"εγκλημ."},  {"football", u8"ποδοσ."},
      {"horse", u8"ιππ."},      {"wine", u8"οινολ."},     {"bee", u8"μελισσ."},    {"garden", u8"κηπ."},
      {"god", u8"θρησκ."},      {"goddess", u8"μυθολ."},  {"myth", u8"μυθολ."},    {"car", u8"αυτοκ."},
      {"train", u8"σιδηρ."},    {"railway", u8"σιδηρ."},  {"aircraft", u8"αεροπ."}, {"electric", u8"ηλεκτρ."},
      {"sport", u8"αθλ."},      {"game", u8"αθλ."},       {"school", u8"εκπ."},    {"teacher", u8"εκπ."},
      {"book", u8"εκδοτ."},     {"newspaper", u8"δημοσ."}, {"tooth", u8"οδοντ."},  {"eye", u8"οφθαλμ."},
      {"heart", u8"καρδιολ."},  {"skin", u8"δερματ."},    {"bone", u8"ανατ."},     {"blood", u8"ανατ."},
      {"weather", u8"μετεωρ."}, {"rain", u8"μετεωρ."},    {"wind", u8"μετεωρ."},   {"building", u8"οικοδ."},
      {"wall", u8"οικοδ."},     {"trade", u8"εμπ."},      {"shop", u8"εμπ."},      {"cloth", u8"υφαντ."},
      {"dress", u8"ενδυμ."},    {"hair", u8"κομμωτ."},    {"oil", u8"πετρελ."},    {"metal", u8"μεταλλ."},
      {"iron", u8"μεταλλ."},    {"wood", u8"ξυλουργ."},   {"glass", u8"υαλουργ."}, {"history", u8"ιστ."},
      {"philosophy", u8"φιλοσ."}, {"language", u8"γλωσσ."}, {"word", u8"γλωσσ."},  {"politics", u8"πολιτ."},
      {"political", u8"πολιτ."}, {"vote", u8"πολιτ."},    {"poem", u8"λογοτ."},    {"poetry", u8"λογοτ."},
  };
  return words;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> out;
  std::string w;
  for (char c : text + " ") {
    const Byte b = static_cast<Byte>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z')) w += static_cast<char>(b | 0x20);
    else if (!w.empty()) out.push_back(w), w.clear();
  }
  return out;
}

void AddLine(Entries& entries, const std::string& headword, const std::string& line, const std::string& english) {
  Entry& e = entries[headword];
  e.headword = headword;
  if (std::find(e.lines.begin(), e.lines.end(), line) == e.lines.end()) e.lines.push_back(line);
  e.english += " " + english;
}

// The letter row of a key, or -1.
int Row(bool greek, const std::string& key) {
  if (key.empty()) return -1;
  const Byte c = static_cast<Byte>(key[0]);
  if (!greek) return c >= 'a' && c <= 'z' ? c - 'a' : -1;
  if (c < GreekFirstLetter || c > GreekFirstLetter + 24 || c == GreekFinalSigma) return -1;
  return c - GreekFirstLetter;
}

// A headword the producer takes: trimmed, without control characters or "#", short enough,
// with a key that begins with a letter of the table.
bool Fits(bool greek, const std::string& headword, std::string* key) {
  if (headword.empty() || headword.size() > FieldWidth::Headword || headword != Trim(headword)) return false;
  for (char c : headword)
    if (static_cast<Byte>(c) < 32 || c == '#') return false;
  *key = (greek ? GreekSearchKey : EnglishSearchKey)(headword, 1);
  return key->size() <= FieldWidth::Key && Row(greek, *key) >= 0;
}

// Picks `want` of the items, spread evenly over them.
template <typename T>
std::vector<T> Spread(const std::vector<T>& items, size_t want) {
  if (items.size() <= want) return items;
  std::vector<T> out;
  out.reserve(want);
  for (size_t i = 0; i < want; ++i) out.push_back(items[i * items.size() / want]);
  return out;
}

std::string Escape(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    if (c == '\\') out += "\\\\";
    else if (c == '\t') out += ' ';
    else out += c;
  }
  return out;
}

struct Candidate {
  std::string key, headword;
  const Entry* entry;  // null: a word-list filler
  bool operator<(const Candidate& o) const { return key != o.key ? key < o.key : headword < o.headword; }
};

// Brings each letter group to its size and writes the source list.
void WriteLanguage(bool greek, const Entries& entries, const std::vector<std::string>& words,
                   const std::string& path) {
  const LetterRange* table = greek ? GreekLetterStart : EnglishLetterStart;
  const int rows = greek ? 25 : 26;
  std::vector<std::vector<Candidate>> real(rows), filler(rows);
  std::set<std::string> keys;
  for (const auto& [headword, e] : entries) {
    std::string key;
    if (!Fits(greek, headword, &key)) continue;
    real[Row(greek, key)].push_back({key, headword, &e});
    keys.insert(key);
  }
  for (const std::string& w : words) {
    std::string key;
    if (Fits(greek, w, &key)) filler[Row(greek, key)].push_back({std::move(key), w, nullptr});
  }
  // One filler a key, none with the key of a real headword. A row that has many more than it
  // may need is thinned first (in list order, which is near alphabetical), so little is sorted.
  for (int row = 0; row < rows; ++row) {
    std::vector<Candidate>& f = filler[row];
    const size_t want = table[row].Last - table[row].First + 1;
    const size_t need = want > real[row].size() ? want - real[row].size() : 0;
    if (need == 0) f.clear();
    if (need > 0 && f.size() >= 16 * need) {
      const size_t stride = f.size() / (8 * need);
      for (size_t i = 1; i * stride < f.size(); ++i) f[i] = std::move(f[i * stride]);
      f.resize((f.size() + stride - 1) / stride);
    }
    std::sort(f.begin(), f.end());
    f.erase(std::unique(f.begin(), f.end(), [](const Candidate& a, const Candidate& b) { return a.key == b.key; }),
            f.end());
    f.erase(std::remove_if(f.begin(), f.end(), [&](const Candidate& c) { return keys.count(c.key) > 0; }), f.end());
  }
  const std::string none = rt::Utf8ToCp1253(u8"Το δείγμα δεν έχει μετάφραση γι' αυτή τη λέξη.");
  const size_t multiCapacity = greek ? GreekCategoryCount : EnglishCategoryCount;
  size_t multiRows = 0;
  std::ofstream out(path, std::ios::binary);
  out << "# Source list of the sample disc (" << (greek ? "Greek" : "English") << "), made by sample-sources.\n";
  for (int row = 0; row < rows; ++row) {
    if (greek && row == GreekFinalSigma - GreekFirstLetter) continue;
    const size_t want = table[row].Last - table[row].First + 1;
    std::sort(real[row].begin(), real[row].end());
    std::vector<Candidate> chosen = Spread(real[row], want);
    if (chosen.size() < want) {
      const std::vector<Candidate> more = Spread(filler[row], want - chosen.size());
      chosen.insert(chosen.end(), more.begin(), more.end());
    }
    if (chosen.size() < want)
      throw std::runtime_error(std::string(greek ? "Greek" : "English") + " letter row " + std::to_string(row) +
                               ": only " + std::to_string(chosen.size()) + " words for " + std::to_string(want));
    for (const Candidate& c : chosen) {
      std::string codes, text;
      if (c.entry) {
        std::vector<std::string> fields;
        for (const std::string& w : Words(c.entry->english))
          for (const auto& [word, code] : SubjectWords())
            if (w == word && std::find(fields.begin(), fields.end(), code) == fields.end()) fields.push_back(code);
        if (fields.size() > 1 && multiRows + fields.size() > multiCapacity) fields.resize(1);
        if (fields.size() > 1) multiRows += fields.size();
        for (const std::string& f : fields) codes += (codes.empty() ? "" : " ") + f;
        for (const std::string& line : c.entry->lines)
          text += (text.empty() ? "" : "\\n") + Escape(rt::Cp1253ToUtf8(line));
      } else {
        text = rt::Cp1253ToUtf8(none);
      }
      out << rt::Cp1253ToUtf8(c.headword) << '\t' << codes << '\t' << text << '\n';
    }
  }
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> WordList(const std::string& path) {
  std::vector<std::string> out;
  for (const std::string& line : SplitLines(ReadFile(path))) {
    const std::string word = ToCp1253(Trim(line.substr(0, line.find('/'))));
    if (word.empty() || word.find('\'') != std::string::npos) continue;
    out.push_back(word);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::vector<std::string>> args;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]).rfind("--", 0) != 0) continue;
    std::vector<std::string>& values = args[argv[i]];
    while (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) values.push_back(argv[++i]);
  }
  const auto need = [&](const char* name, size_t n) -> const std::vector<std::string>& {
    const auto it = args.find(name);
    if (it == args.end() || it->second.size() != n) {
      std::fprintf(stderr,
                   "usage: sample-sources --eng-ell INDEX DICT --ell-eng INDEX DICT --english-words FILE "
                   "--greek-words FILE --out FOLDER\n");
      std::exit(2);
    }
    return it->second;
  };
  try {
    const auto& engEll = need("--eng-ell", 2);
    const auto& ellEng = need("--ell-eng", 2);
    const std::string englishWords = need("--english-words", 1)[0], greekWords = need("--greek-words", 1)[0];
    const std::string out = need("--out", 1)[0];
    Entries english, greek;
    for (const DictEntry& d : ReadDictd(engEll[0], engEll[1])) {
      const std::string pos = PartOfSpeech(d.pos);
      if (!pos.empty()) AddLine(english, d.headword, pos, d.headword);
      for (const std::string& line : d.lines) {
        AddLine(english, d.headword, line, d.headword);
        if (!HasGreek(line)) continue;
        for (const std::string& p : Phrases(line, false)) AddLine(greek, p, d.headword, d.headword);
      }
    }
    for (const DictEntry& d : ReadDictd(ellEng[0], ellEng[1])) {
      std::string translation;
      for (const std::string& line : d.lines)
        if (!HasGreek(line)) translation += " " + line;
      const std::string pos = PartOfSpeech(d.pos);
      if (!pos.empty()) AddLine(greek, d.headword, pos, translation);
      for (const std::string& line : d.lines) {
        AddLine(greek, d.headword, line, translation);
        if (HasGreek(line)) continue;
        for (const std::string& p : Phrases(line, true)) AddLine(english, p, d.headword, p);
      }
    }
    WriteLanguage(false, english, WordList(englishWords), out + "/english.txt");
    WriteLanguage(true, greek, WordList(greekWords), out + "/greek.txt");
    std::printf("sample-sources: %zu English and %zu Greek headwords from the dictionaries\n", english.size(),
                greek.size());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sample-sources: %s\n", e.what());
    return 1;
  }
}
