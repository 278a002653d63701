#include "ListScans.h"

#include <algorithm>
#include <string_view>

#include "Cp1253.h"
#include "Text1253.h"
#include "WendleLib.h"

namespace {

using cp1253::LowerAZ;

bool Passes(const CategoryTest& test, int32_t position) { return !test || test(position); }

// True when the record's key, lower-cased (HeadwordKey with lower), begins with the prefix: only
// as much of the key is made as the comparison needs.
bool KeyBeginsWith(const IndexRecord& record, bool greek, const std::string& prefix) {
  const std::string_view headword = cp1253::TrimLeft(record.Headword.View());
  if (!greek) {
    if (headword.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (static_cast<char>(LowerAZ(static_cast<unsigned char>(headword[i]))) != prefix[i]) return false;
    return true;
  }
  GreekKeyReader key(headword, 1);
  for (char want : prefix) {
    const int c = key.Next();
    if (c < 0 || static_cast<char>(rt::LowerCp1253(static_cast<unsigned char>(c))) != want) return false;
  }
  return true;
}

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

std::string PrepareQuery(const std::string& text, bool greek) {
  return greek ? LowerAZ(GreekSearchKey(text, 1)) : LowerAZ(text);
}

std::string HeadwordKey(const IndexRecord& record, bool greek, bool lower) {
  std::string key;
  HeadwordKeyInto(record, greek, lower, key);
  return key;
}

void HeadwordKeyInto(const IndexRecord& record, bool greek, bool lower, std::string& key) {
  const std::string_view headword = cp1253::TrimLeft(record.Headword.View());
  if (!greek) {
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

int32_t StartPosition(unsigned char first, bool greek) {
  if (greek) {
    if (first >= GreekFirstLetter && first < GreekFirstLetter + 25) return GreekLetterStart[first - GreekFirstLetter].First;
  } else if (first >= 'a' && first <= 'z') {
    return EnglishLetterStart[first - 'a'].First;
  }
  return 1;  // no row for this character: from the first record on
}

void ListStart(const Index& index, bool greek, const std::string& query, const CategoryTest& test,
               EntryListing& out) {
  if (query.empty()) return;
  const int32_t first = StartPosition(static_cast<unsigned char>(query[0]), greek);
  for (size_t length = query.size(); length > 0 && out.Empty(); --length) {
    out.Count = 1;  // each pass has a count of its own
    const std::string prefix = query.substr(0, length);
    Scan(index, first, [&](const IndexRecord& r, int32_t p) {
      return KeyBeginsWith(r, greek, prefix) && Passes(test, p);
    }, out);
  }
}

namespace {
// Every record whose whole key (not lower-cased) `match` accepts and that passes the test.
template <class Match>
void ScanKeys(const Index& index, bool greek, const CategoryTest& test, EntryListing& out, Match match) {
  std::string key;
  Scan(index, 1, [&](const IndexRecord& r, int32_t p) {
    HeadwordKeyInto(r, greek, false, key);
    return match(key) && Passes(test, p);
  }, out);
}
}  // namespace

void ListContain(const Index& index, bool greek, const std::string& query, const CategoryTest& test,
                 EntryListing& out) {
  ScanKeys(index, greek, test, out, [&](const std::string& key) { return key.find(query) != std::string::npos; });
}

void ListEnd(const Index& index, bool greek, const std::string& query, const CategoryTest& test,
             EntryListing& out) {
  ScanKeys(index, greek, test, out, [&](const std::string& key) { return EndsWith(key, query); });
}

void ListMulti(const Index& index, bool greek, const std::string& start, const std::string& contain,
               const std::string& end, const CategoryTest& test, EntryListing& out) {
  std::string key;
  Scan(index, 1, [&](const IndexRecord& r, int32_t p) {
    if (!start.empty() && !KeyBeginsWith(r, greek, start)) return false;
    if (!contain.empty() || !end.empty()) {
      HeadwordKeyInto(r, greek, false, key);
      if (!contain.empty() && key.find(contain) == std::string::npos) return false;
      if (!end.empty() && !EndsWith(key, end)) return false;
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
