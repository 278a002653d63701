// The list scans of the entry list: which records of an index a fill lists, in which order,
// with which item text. Plain routines over the index arrays; the main window's fill puts the
// result into its list box and its line list.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "MainData.h"

// The list modes of a fill.
enum class FillMode { Start, Contain, End, Specific, Multi, Shortcut };

// What a fill lists: the item texts of the entry list and, beside each, the record's index
// position (the main window's EntryIndexes).
struct EntryListing {
  std::vector<std::string> Items;
  std::vector<int32_t> Positions;
  // Counts from 1; a record is examined only while the count is below this.
  static constexpr int32_t CountLimit = 32737;
  int32_t Count = 1;

  bool Full() const { return Count >= CountLimit; }
  void Add(std::string item, int32_t position);
  bool Empty() const { return Items.empty(); }
};

using Index = std::vector<IndexRecord>;
// The subject-field test of a scan: true when the record at the position carries the field.
// An empty test lets every record pass.
using CategoryTest = std::function<bool(int32_t position)>;

// --- the input language ------------------------------------------------------------------------
// One of the 24 Greek letters in either case, final sigma, the vowels with tonos and the two with
// dialytika (not the two with dialytika and tonos).
bool IsGreekLetter(unsigned char c);
// True when the English search key of the word (leading digits dropped) begins with a Greek letter.
bool IsGreekWord(const std::string& word);
// The language whose index holds a word's entry, by IsGreekWord.
inline Language LanguageOf(const std::string& word) { return IsGreekWord(word) ? Language::Greek : Language::English; }

// --- keys --------------------------------------------------------------------------------------
// The query made from the search box's trimmed text: English A-Z lower-cased; Greek its Greek
// search key, leading digits dropped.
std::string PrepareQuery(const std::string& text, Language language);
// The key a scan compares with a query: the headword without its leading blanks, A-Z lower-cased
// (English), or its Greek search key (leading digits dropped), lower-cased when `lower`.
std::string HeadwordKey(const IndexRecord& record, Language language, bool lower);
// The same key written into `key` (its buffer reused), for the scans that make one per record.
void HeadwordKeyInto(const IndexRecord& record, Language language, bool lower, std::string& key);
// The headword, and " *" after it for an entry of the user's own.
std::string ItemText(const IndexRecord& record);
// The position after the last record: the first from position 1 with number 0, at most the last slot.
int32_t IndexEnd(const Index& index);

// --- the fills -----------------------------------------------------------------------------------
// A Greek query meets each key letter by letter as cp1253::SameLetter gives them: a capital sigma,
// folded to σ, finds the final ς of a headword, and Ϋ and ϋ find υ. Keys and items stay as stored.
// Records whose key begins with the query; when none does, with its longest beginning that some
// key begins with, found in one pass. Starts at the letter table's first position for the query's
// first letter (position 1 for a character without a row) and runs to the end of the index.
void ListStart(const Index& index, Language language, const std::string& query, const CategoryTest& test,
               EntryListing& out);
void ListContain(const Index& index, Language language, const std::string& query, const CategoryTest& test,
                 EntryListing& out);
void ListEnd(const Index& index, Language language, const std::string& query, const CategoryTest& test,
             EntryListing& out);
// All given criteria at once (an empty criterion sets no condition), the criteria prepared already.
void ListMulti(const Index& index, Language language, const std::string& start, const std::string& contain,
               const std::string& end, const CategoryTest& test, EntryListing& out);
// Every record passing the test (English test on the English index, then the Greek).
void ListShortcut(const Index& english, const Index& greek, const CategoryTest& englishTest,
                  const CategoryTest& greekTest, EntryListing& out);
// Every record of origin 'C' or 'A', English first, then Greek.
void ListUserEntries(const Index& english, const Index& greek, EntryListing& out);
// The built-in English headwords up to EnglishEntryCount, each as its plain headword.
void ListWholeEnglish(const Index& english, EntryListing& out);

// The first position a "begins with" scan for this first character examines.
int32_t StartPosition(unsigned char first, Language language);
