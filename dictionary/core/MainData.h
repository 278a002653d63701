// The dictionary's data in memory: the two index arrays, the abbreviation table and the
// multi-category table, the routines that load them from the built-in files and the user's index
// files, and the subject-field test of the list scans. Plain routines and variables of unit Main;
// the main window's load methods call them. Single-threaded.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// --- the built-in data -------------------------------------------------------------------------
constexpr int32_t EnglishEntryCount = 50929;  // English lines at the head of the built-in index
constexpr int32_t GreekEntryCount = 47310;    // built-in Greek entries
constexpr int32_t AbbreviationCount = 236;    // rows of the abbreviation table
constexpr int32_t EnglishCategoryCount = 6375;  // capacity of EnglishCategories
constexpr int32_t GreekCategoryCount = 205;     // capacity of GreekCategories

// Slots of each index array: slot 0 holds no entry, and one zero record always follows the last.
constexpr int32_t IndexSlots = 60002;
constexpr int32_t IndexCapacity = IndexSlots - 2;  // records a language can hold

// The category of an entry with several subject fields (rows in the multi-category table).
inline constexpr char MultiCategory[] = "MULTI";
inline constexpr char CategoryFileName[] = "data\\VelmorEC.tbo";

// First and last position of the built-in records whose key begins with one letter.
struct LetterRange {
  uint16_t First;
  uint16_t Last;
};
// Rows for a to z.
extern const LetterRange EnglishLetterStart[26];
// Rows for the Greek lower-case letters 0xE1 (alpha) to 0xF9 (omega) in code order; the row of
// final sigma (0xF2) is (1, 1).
extern const LetterRange GreekLetterStart[25];
constexpr unsigned char GreekFirstLetter = 0xE1;
constexpr unsigned char GreekFinalSigma = 0xF2;

// --- records -----------------------------------------------------------------------------------
// The widths of the text fields, as the reader stores them and the producer writes them.
struct FieldWidth {
  static constexpr size_t Headword = 57;
  static constexpr size_t Key = 42;
  static constexpr size_t Category = 15;
  // The abbreviation table's columns: the code in 1-10, the subject-field mark in 11, the
  // description in 12-76.
  static constexpr size_t AbbreviationCode = 10;
  static constexpr size_t AbbreviationDescription = 65;
};

// A text of at most N characters, stored in place so that a record is fixed-size and an array
// of records is one block. Zero-filled it is empty.
template <size_t N>
struct ShortString {
  static_assert(N <= 255, "the length is one byte");
  uint8_t Size;
  char Text[N];

  std::string_view View() const { return {Text, Size}; }
  std::string Str() const { return std::string(Text, Size); }
  bool Empty() const { return Size == 0; }
  operator std::string_view() const { return View(); }
  // Keeps the first N characters.
  void Assign(std::string_view s) {
    Size = static_cast<uint8_t>(s.size() < N ? s.size() : N);
    if (Size) std::memcpy(Text, s.data(), Size);
  }
  friend bool operator==(const ShortString& a, std::string_view b) { return a.View() == b; }
  friend bool operator!=(const ShortString& a, std::string_view b) { return a.View() != b; }
};

// One headword of the index.
struct IndexRecord {
  uint16_t Number;          // entry number; 0 ends the index
  ShortString<FieldWidth::Headword> Headword;
  ShortString<FieldWidth::Key> Key;            // built-in: as stored in the index; user entry: computed at load
  ShortString<FieldWidth::Category> Category;  // a subject-field code, MultiCategory, or empty
  char Origin;              // 'L' built-in, 'A' built-in with a user supplement, 'C' the user's own
  int32_t Offset;           // 1-based position of the text in its text file
  uint16_t Length;          // bytes of that text
  int32_t SupplementIndex;  // 'A': the 0-based line of the supplement list; else 0
};

struct AbbreviationRecord {
  ShortString<11> Code;
  uint8_t SubjectField;  // 1 when the row names a subject field
  ShortString<FieldWidth::AbbreviationDescription> Description;
};

struct CategoryRecord {
  uint16_t Number;
  ShortString<FieldWidth::Category> Code;
};

// A user's supplement to a built-in entry: where its text lies in the user text file of the
// entry's language (1-based offset, length). The main window owns the list of them.
struct Supplement {
  int32_t Offset = 0;
  int32_t Length = 0;
  friend bool operator==(const Supplement& a, const Supplement& b) {
    return a.Offset == b.Offset && a.Length == b.Length;
  }
};
using SupplementList = std::vector<Supplement>;

// The two languages of the dictionary, each with its index.
enum class Language : uint8_t { English, Greek };

// --- unit variables ----------------------------------------------------------------------------
extern std::vector<IndexRecord> EnglishIndex;  // IndexSlots records
extern std::vector<IndexRecord> GreekIndex;    // IndexSlots records
extern std::vector<AbbreviationRecord> Abbreviations;     // AbbreviationCount + 1 once loaded
extern std::vector<CategoryRecord> EnglishCategories;     // EnglishCategoryCount + 1
extern std::vector<CategoryRecord> GreekCategories;       // GreekCategoryCount + 1

// --- loads -------------------------------------------------------------------------------------
// Each load reports nothing: at its first error it ends, what it stored so far stays, the rest
// stays zero, and its files are closed.

// AppDir + AbbreviationFileName into Abbreviations; a missing file leaves them as they were.
void LoadAbbreviations();

// AppDir + IndexFileName into EnglishIndex and GreekIndex, with the user index files
// EnglishCustomIndex and GreekCustomIndex merged in the same pass. Appends the supplements it
// finds to `supplements`. The user's files never cut the built-in entries short: a user index
// file that cannot be read, or a line of it that does not read as its format says, ends only the
// merge of that file, and the lines before it stay merged.
void LoadIndexes(SupplementList& supplements);

// AppDir + CategoryFileName into EnglishCategories and GreekCategories.
void LoadCategories();

// The index array of a language.
inline std::vector<IndexRecord>& IndexOf(Language language) {
  return language == Language::Greek ? GreekIndex : EnglishIndex;
}

// True when the record at `position` of the index of `language` carries the subject field
// `code`, directly or through the multi-category table.
bool HasCategory(int32_t position, Language language, const std::string& code);

// The index load with its files and the English line count given, for the tests and tools.
struct IndexSources {
  std::string BuiltIn;        // the built-in index
  std::string EnglishCustom;  // user index files; empty or missing: nothing merged
  std::string GreekCustom;
  int32_t EnglishLines = EnglishEntryCount;
};
void LoadIndexesFrom(const IndexSources& sources, SupplementList& supplements);
void LoadAbbreviationsFrom(const std::string& path);
void LoadCategoriesFrom(const std::string& path);
