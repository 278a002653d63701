#include "ListScans.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "Cp1253.h"
#include "Text1253.h"
#include "WendleLib.h"

namespace {

using cp1253::LowerAZ;

bool Passes(const CategoryTest& test, int32_t position) { return !test || test(position); }

// How many characters at the front of the record's key, lower-cased (HeadwordKey with lower),
// equal those of the query: only as much of the key is made as the comparison needs. A Greek
// query comes as SameLetters gives it, and each key character is compared as SameLetter of it.
size_t CommonBeginning(const IndexRecord& record, bool greek, std::string_view query) {
  const std::string_view headword = cp1253::TrimLeft(record.Headword.View());
  size_t n = 0;
  if (!greek) {
    const size_t most = std::min(headword.size(), query.size());
    while (n < most && static_cast<char>(LowerAZ(static_cast<unsigned char>(headword[n]))) == query[n]) ++n;
    return n;
  }
  GreekKeyReader key(headword, 1);
  while (n < query.size()) {
    const int c = key.Next();
    if (c < 0) break;
    const unsigned char lower = rt::LowerCp1253(static_cast<unsigned char>(c));
    if (static_cast<char>(cp1253::SameLetter(lower)) != query[n]) break;
    ++n;
  }
  return n;
}

bool KeyBeginsWith(const IndexRecord& record, bool greek, std::string_view prefix) {
  return CommonBeginning(record, greek, prefix) == prefix.size();
}

// The query as the scans compare it: a Greek one letter by letter as SameLetter gives them.
std::string Comparable(const std::string& query, bool greek) { return greek ? cp1253::SameLetters(query) : query; }

bool EndsWith(const std::string& key, const std::string& query) {
  return key.size() >= query.size() && key.compare(key.size() - query.size(), query.size(), query) == 0;
}

// Examines the records from `first` to the end while the count allows; lists those `keep` accepts.
template <class Keep>
void Scan(const Index& index, int32_t first, Keep keep, EntryListing& out) {
  const int32_t end = IndexEnd(index);
  for (int32_t p = first; p < end && !out.Full(); ++p)
    if (keep(index[p], p)) out.Add(ItemText(index[p]), p);
}

}  // namespace

void EntryListing::Add(std::string item, int32_t position) {
  Items.push_back(std::move(item));
  Positions.push_back(position);
  ++Count;
}

bool IsGreekLetter(unsigned char c) { return cp1253::IsGreekLetter(c); }

bool IsGreekWord(const std::string& word) {
  const std::string key = EnglishSearchKey(word, 1);
  return !key.empty() && IsGreekLetter(static_cast<unsigned char>(key[0]));
}

std::string PrepareQuery(const std::string& text, Language language) {
  return language == Language::Greek ? LowerAZ(GreekSearchKey(text, 1)) : LowerAZ(text);
}

std::string HeadwordKey(const IndexRecord& record, Language language, bool lower) {
  std::string key;
  HeadwordKeyInto(record, language, lower, key);
  return key;
}

void HeadwordKeyInto(const IndexRecord& record, Language language, bool lower, std::string& key) {
  const std::string_view headword = cp1253::TrimLeft(record.Headword.View());
  if (language != Language::Greek) {
    key.assign(headword);
    for (char& c : key) c = static_cast<char>(LowerAZ(static_cast<unsigned char>(c)));
    return;
  }
  GreekSearchKeyInto(headword, 1, key);
  if (lower)
    for (char& c : key) c = static_cast<char>(rt::LowerCp1253(static_cast<unsigned char>(c)));
}

std::string ItemText(const IndexRecord& record) {
  std::string text = record.Headword.Str();
  if (record.Origin == 'C') text += " *";
  return text;
}

int32_t IndexEnd(const Index& index) {
  const int32_t last = static_cast<int32_t>(index.size()) - 1;
  int32_t p = 1;
  while (p < last && index[p].Number != 0) ++p;
  return p < 1 ? 1 : p;
}

int32_t StartPosition(unsigned char first, Language language) {
  if (language == Language::Greek) {
    if (first >= GreekFirstLetter && first < GreekFirstLetter + 25) return GreekLetterStart[first - GreekFirstLetter].First;
  } else if (first >= 'a' && first <= 'z') {
    return EnglishLetterStart[first - 'a'].First;
  }
  return 1;  // no row for this character: from the first record on
}

void ListStart(const Index& index, Language language, const std::string& query, const CategoryTest& test,
               EntryListing& out) {
  if (query.empty()) return;
  const bool greek = language == Language::Greek;
  const int32_t first = StartPosition(static_cast<unsigned char>(query[0]), language);
  const std::string want = Comparable(query, greek);
  // One pass finds the longest beginning of the query that a record passing the test shares,
  // keeping the records that share it, in index order, as many as a list holds.
  constexpr size_t most = EntryListing::CountLimit - 1;
  size_t longest = 0;
  std::vector<int32_t> found;
  const int32_t end = IndexEnd(index);
  for (int32_t p = first; p < end; ++p) {
    const size_t n = CommonBeginning(index[p], greek, want);
    if (n == 0 || n < longest || (n == longest && found.size() >= most) || !Passes(test, p)) continue;
    if (n > longest) {
      longest = n;
      found.clear();
    }
    found.push_back(p);
  }
  out.Count = 1;
  for (const int32_t p : found) out.Add(ItemText(index[p]), p);
}

namespace {
// The whole key (not lower-cased) of the record, a Greek one as SameLetters gives it.
void ComparableKeyInto(const IndexRecord& record, Language language, std::string& key) {
  HeadwordKeyInto(record, language, false, key);
  if (language == Language::Greek) cp1253::ToSameLetters(key);
}

// Every record whose whole key (not lower-cased) `match` accepts and that passes the test.
template <class Match>
void ScanKeys(const Index& index, Language language, const CategoryTest& test, EntryListing& out, Match match) {
  std::string key;
  Scan(index, 1, [&](const IndexRecord& r, int32_t p) {
    ComparableKeyInto(r, language, key);
    return match(key) && Passes(test, p);
  }, out);
}
}  // namespace

void ListContain(const Index& index, Language language, const std::string& query, const CategoryTest& test,
                 EntryListing& out) {
  const std::string want = Comparable(query, language == Language::Greek);
  ScanKeys(index, language, test, out, [&](const std::string& key) { return key.find(want) != std::string::npos; });
}

void ListEnd(const Index& index, Language language, const std::string& query, const CategoryTest& test,
             EntryListing& out) {
  const std::string want = Comparable(query, language == Language::Greek);
  ScanKeys(index, language, test, out, [&](const std::string& key) { return EndsWith(key, want); });
}

void ListMulti(const Index& index, Language language, const std::string& start, const std::string& contain,
               const std::string& end, const CategoryTest& test, EntryListing& out) {
  const bool greek = language == Language::Greek;
  const std::string wantStart = Comparable(start, greek), wantContain = Comparable(contain, greek),
                    wantEnd = Comparable(end, greek);
  std::string key;
  Scan(index, 1, [&](const IndexRecord& r, int32_t p) {
    if (!wantStart.empty() && !KeyBeginsWith(r, greek, wantStart)) return false;
    if (!wantContain.empty() || !wantEnd.empty()) {
      ComparableKeyInto(r, language, key);
      if (!wantContain.empty() && key.find(wantContain) == std::string::npos) return false;
      if (!wantEnd.empty() && !EndsWith(key, wantEnd)) return false;
    }
    return Passes(test, p);
  }, out);
}

void ListShortcut(const Index& english, const Index& greek, const CategoryTest& englishTest,
                  const CategoryTest& greekTest, EntryListing& out) {
  Scan(english, 1, [&](const IndexRecord&, int32_t p) { return englishTest && englishTest(p); }, out);
  Scan(greek, 1, [&](const IndexRecord&, int32_t p) { return greekTest && greekTest(p); }, out);
}

void ListUserEntries(const Index& english, const Index& greek, EntryListing& out) {
  auto own = [](const IndexRecord& r, int32_t) { return r.Origin == 'C' || r.Origin == 'A'; };
  Scan(english, 1, own, out);
  Scan(greek, 1, own, out);
}

void ListWholeEnglish(const Index& english, EntryListing& out) {
  const int32_t end = std::min(IndexEnd(english), EnglishEntryCount + 1);
  for (int32_t p = 1; p < end && !out.Full(); ++p) {
    out.Add(english[p].Headword.Str(), p);
  }
}
