// The dictionary's data loads: the built-in index with the user index files merged in, the
// abbreviation and multi-category tables, HasCategory. Full-size data come from the producer's
// synthetic lists; the user files and the broken files are made here.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "Files.h"
#include "Folders.h"
#include "MainData.h"
#include "Producer.h"
#include "Scratch.h"
#include "Synthetic.h"
#include "WendleLib.h"

namespace {

// The synthetic disc's folder, produced once per test run.
const std::string& FullSizeDir() {
  static Scratch dir("fullsize");
  static const bool made = [] {
    WriteDataFiles(BuildDataFiles(SyntheticSources()), dir.Path("Data"));
    return true;
  }();
  (void)made;
  return dir.Dir();
}

// A plain user index line in its fixed columns.
std::string UserLine(int anchor, int own, const std::string& headword, int offset, int length,
                     const std::string& code = "") {
  char head[24], tail[24];
  std::snprintf(head, sizeof head, "%05d%05d", anchor, own);
  std::snprintf(tail, sizeof tail, "%08d%05d", offset, length);
  return head + headword + std::string(80 - std::min<size_t>(80, headword.size()), ' ') + tail + code;
}
std::string Supplement(int number, int offset, int length) { return UserLine(number, number, "", offset, length); }

void WriteUserIndex(const std::string& path, const std::vector<std::string>& plainLines) {
  std::string bytes;
  for (const std::string& line : plainLines) bytes += ScrambleText(line, 0) + "\r\n";
  WriteAll(path, bytes);
}

// A built-in index from plain lines, each scrambled by its number within its section.
void WriteBuiltIn(const std::string& path, const std::vector<std::string>& english,
                  const std::vector<std::string>& greek) {
  std::string bytes;
  for (const auto* section : {&english, &greek})
    for (size_t i = 0; i < section->size(); ++i)
      bytes += ScrambleLine(static_cast<int32_t>(i + 1), (*section)[i]) + "\r\n";
  WriteAll(path, bytes);
}

int32_t CountRecords(const std::vector<IndexRecord>& index) {
  int32_t n = 0;
  while (n + 1 < IndexSlots && index[n + 1].Number != 0) ++n;
  return n;
}

// Every slot after the end of the index is zero, and slot 0 too.
void ExpectZeroBeyondEnd(const std::vector<IndexRecord>& index) {
  ASSERT_EQ(index.size(), static_cast<size_t>(IndexSlots));
  EXPECT_EQ(index[0].Number, 0);
  for (int32_t p = CountRecords(index) + 1; p < IndexSlots; ++p)
    if (index[p].Number != 0 || !index[p].Headword.Empty()) {
      ADD_FAILURE() << "a record after the end, at " << p;
      return;
    }
}

std::string Category(bool greek, int32_t line) {
  const std::vector<std::string> codes = SyntheticCodes(greek, line);
  return codes.empty() ? "" : codes.size() == 1 ? codes[0] : MultiCategory;
}

// Loads on the synthetic disc, with user files in a folder of the test's own.
class FullSize : public ::testing::Test {
 protected:
  void SetUp() override {
    AppDir = FullSizeDir() + "\\";
    user_ = std::make_unique<Scratch>(::testing::UnitTest::GetInstance()->current_test_info()->name());
    EnglishCustomIndex = user_->Path("VelmorIC.tbo");
    GreekCustomIndex = user_->Path("VelmorHIC.tbo");
  }
  void TearDown() override {
    EnglishCustomIndex.clear();
    GreekCustomIndex.clear();
  }
  void Load() {
    supplements_.clear();
    LoadIndexes(supplements_);
  }
  // The record of English built-in entry n once `before` user entries stand ahead of it.
  static const IndexRecord& English(int32_t n, int32_t before = 0) { return EnglishIndex[n + before]; }

  std::unique_ptr<Scratch> user_;
  SupplementList supplements_;
};

TEST_F(FullSize, LoadsEveryBuiltInEntryAtItsLetterBoundary) {
  Load();
  for (bool greek : {false, true}) {
    const std::vector<IndexRecord>& index = greek ? GreekIndex : EnglishIndex;
    const int32_t count = greek ? GreekEntryCount : EnglishEntryCount;
    ASSERT_EQ(CountRecords(index), count);
    ExpectZeroBeyondEnd(index);
    for (int32_t p = 1; p <= count; ++p) {
      const IndexRecord& r = index[p];
      const std::string headword = SyntheticHeadword(greek, p);
      ASSERT_EQ(r.Number, p);
      ASSERT_EQ(r.Headword, headword) << p;
      ASSERT_EQ(r.Key, (greek ? GreekSearchKey : EnglishSearchKey)(headword, 1)) << p;
      ASSERT_EQ(r.Category, Category(greek, p)) << p;
      ASSERT_EQ(r.Origin, 'L');
      ASSERT_EQ(r.Length, SyntheticText(greek, p).size());
      ASSERT_EQ(r.SupplementIndex, 0);
    }
    const LetterRange* table = greek ? GreekLetterStart : EnglishLetterStart;
    const unsigned char first = greek ? GreekFirstLetter : 'a';
    for (int row = 0; row < (greek ? 25 : 26); ++row) {
      const unsigned char letter = static_cast<unsigned char>(first + row);
      if (greek && letter == GreekFinalSigma) {
        EXPECT_EQ(table[row].First, 1);
        continue;
      }
      EXPECT_EQ(static_cast<unsigned char>(index[table[row].First].Key.Text[0]), letter) << row;
      EXPECT_EQ(static_cast<unsigned char>(index[table[row].Last].Key.Text[0]), letter) << row;
      EXPECT_NE(static_cast<unsigned char>(index[table[row].First - 1].Key.Text[0]), letter) << row;
    }
  }
  EXPECT_TRUE(supplements_.empty());
}

TEST_F(FullSize, TextsUnscrambleAtTheirOffsets) {
  Load();
  rt::ByteFile data = rt::ByteFile::OpenRead(AppDir + DataFileName);
  for (bool greek : {false, true}) {
    const int32_t count = greek ? GreekEntryCount : EnglishEntryCount;
    for (int32_t p = 1; p <= count; p += (p == count - 1 ? 1 : 997)) {
      const IndexRecord& r = (greek ? GreekIndex : EnglishIndex)[p];
      std::string bytes(r.Length, '\0');
      data.Seek(r.Offset - 1);
      ASSERT_EQ(data.BlockRead(bytes.data(), bytes.size()), bytes.size());
      EXPECT_EQ(UnscrambleBlock(r.Offset, bytes), SyntheticText(greek, p)) << greek << " " << p;
    }
  }
  data.Close();
}

TEST_F(FullSize, MultiCategoryEntriesAreFoundThroughTheTable) {
  Load();
  LoadCategories();
  for (bool greek : {false, true}) {
    const std::vector<CategoryRecord>& table = greek ? GreekCategories : EnglishCategories;
    const int32_t count = greek ? GreekEntryCount : EnglishEntryCount;
    const Language language = greek ? Language::Greek : Language::English;
    const int32_t multi = count / (greek ? 500 : 50);
    ASSERT_EQ(table.size(), static_cast<size_t>((greek ? GreekCategoryCount : EnglishCategoryCount) + 1));
    EXPECT_EQ(table[2 * multi].Number, 2 * multi * (greek ? 250 : 25));
    EXPECT_EQ(table[2 * multi + 1].Number, 0);  // the closing line is not a row
    for (int32_t p = 1; p <= count; p += 1 + p % 5) {
      const std::vector<std::string> codes = SyntheticCodes(greek, p);
      const std::string other = SyntheticAbbreviationCode((p + 77) % SyntheticSubjectFields + 1);
      for (const std::string& code : codes) ASSERT_TRUE(HasCategory(p, language, code)) << p;
      ASSERT_FALSE(HasCategory(p, language, other)) << p;
      ASSERT_EQ(HasCategory(p, language, MultiCategory), codes.size() > 1) << p;
    }
  }
  // The language chooses the index and its category table.
  EXPECT_TRUE(HasCategory(500, Language::Greek, SyntheticCodes(true, 500)[1]));
  EXPECT_FALSE(HasCategory(500, Language::English, SyntheticCodes(true, 500)[1]));
  for (int32_t p : {-1, 0, EnglishEntryCount + 1, IndexSlots, IndexSlots + 5, 2147483647})
    EXPECT_FALSE(HasCategory(p, Language::English, "")) << p;
}

TEST_F(FullSize, MultiEntryAfterMergedUserEntriesIsFoundByItsNumber) {
  WriteUserIndex(EnglishCustomIndex, {UserLine(3, 60001, "zzz one", 1, 1), UserLine(3, 60002, "zzz two", 2, 1)});
  Load();
  LoadCategories();
  const IndexRecord& r = English(50, 2);
  ASSERT_EQ(r.Number, 50);
  ASSERT_EQ(r.Category, MultiCategory);
  for (const std::string& code : SyntheticCodes(false, 50)) EXPECT_TRUE(HasCategory(52, Language::English, code));
  EXPECT_FALSE(HasCategory(50, Language::English, SyntheticCodes(false, 50)[0]));
}

TEST_F(FullSize, AbbreviationsKeepRowsFlagsAndTheirOldRowsWithoutAFile) {
  LoadAbbreviations();
  ASSERT_EQ(Abbreviations.size(), static_cast<size_t>(AbbreviationCount + 1));
  EXPECT_TRUE(Abbreviations[0].Code.Empty());
  for (int32_t row = 1; row <= AbbreviationCount; ++row) {
    EXPECT_EQ(Abbreviations[row].Code, SyntheticAbbreviationCode(row));
    EXPECT_EQ(Abbreviations[row].SubjectField, row <= SyntheticSubjectFields ? 1 : 0);
    EXPECT_EQ(Abbreviations[row].Description, "description " + std::to_string(row));
  }
  AppDir = user_->Dir() + "\\";  // no data folder there
  LoadAbbreviations();
  EXPECT_EQ(Abbreviations[236].Code, SyntheticAbbreviationCode(236));
}

TEST_F(FullSize, SupplementAndUserEntriesFollowTheirAnchor) {
  const std::string longHeadword = "Abc-def " + std::string(72, 'x');  // 80 characters
  WriteUserIndex(EnglishCustomIndex, {Supplement(7, 1, 12), UserLine(7, 50930, longHeadword, 13, 4, "f012"),
                                      UserLine(7, 50931, "  New-Word", 17, 5)});
  WriteUserIndex(GreekCustomIndex, {UserLine(47310, 47311, "\xC1\xEB\xF6\xDC", 1, 3, "f001")});
  Load();
  EXPECT_EQ(English(7).Origin, 'A');
  EXPECT_EQ(English(7).SupplementIndex, 0);
  EXPECT_EQ(supplements_, (SupplementList{{1, 12}}));
  const IndexRecord& a = EnglishIndex[8];
  EXPECT_EQ(a.Number, 50930);
  EXPECT_EQ(a.Headword, longHeadword.substr(0, 57));
  EXPECT_EQ(a.Key, EnglishSearchKey(longHeadword.substr(0, 57), 1).substr(0, 42));
  EXPECT_EQ(a.Category, "f012");
  EXPECT_EQ(a.Origin, 'C');
  EXPECT_EQ(a.Offset, 13);
  EXPECT_EQ(a.Length, 4);
  const IndexRecord& b = EnglishIndex[9];
  EXPECT_EQ(b.Number, 50931);
  EXPECT_EQ(b.Headword, "  New-Word");
  EXPECT_EQ(b.Key, "newword");
  EXPECT_TRUE(b.Category.Empty());
  for (int32_t n : {8, 100, EnglishEntryCount}) EXPECT_EQ(English(n, 2).Number, n);
  EXPECT_EQ(English(8, 2).Origin, 'L');
  EXPECT_EQ(CountRecords(EnglishIndex), EnglishEntryCount + 2);
  ExpectZeroBeyondEnd(EnglishIndex);
  // The Greek entry after the last built-in one; its key computed with the Greek routine.
  EXPECT_EQ(GreekIndex[47311].Number, 47311);
  EXPECT_EQ(GreekIndex[47311].Key, "\xE1\xEB\xF6\xE1");
  EXPECT_EQ(GreekIndex[47311].Category, "f001");
  EXPECT_EQ(CountRecords(GreekIndex), GreekEntryCount + 1);
}

TEST_F(FullSize, TwoSupplementsOfOneEntryReferToTheSecondAndEarlierLoadsStayListed) {
  WriteUserIndex(EnglishCustomIndex, {Supplement(12, 1, 3), Supplement(12, 4, 2), Supplement(30, 6, 1)});
  Load();
  EXPECT_EQ(supplements_, (SupplementList{{1, 3}, {4, 2}, {6, 1}}));
  EXPECT_EQ(English(12).Origin, 'A');
  EXPECT_EQ(English(12).SupplementIndex, 1);
  EXPECT_EQ(English(30).SupplementIndex, 2);
  EXPECT_EQ(CountRecords(EnglishIndex), EnglishEntryCount);
  // A reload appends again; the records refer to the new lines.
  LoadIndexes(supplements_);
  EXPECT_EQ(supplements_.size(), 6u);
  EXPECT_EQ(English(12).SupplementIndex, 4);
}

TEST_F(FullSize, ALineWhoseAnchorIsNeverMetStopsTheMergeOfItsSection) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int32_t merged;  // user entries in the index
  };
  const Case cases[] = {
      {"out of order", {UserLine(20, 60001, "u1", 1, 1), UserLine(10, 60002, "u2", 2, 1), UserLine(30, 60003, "u3", 3, 1)}, 1},
      {"no such entry", {UserLine(20, 60001, "u1", 1, 1), UserLine(59000, 60002, "u2", 2, 1), UserLine(59001, 60003, "u3", 3, 1)}, 1},
  };
  for (const Case& c : cases) {
    WriteUserIndex(EnglishCustomIndex, c.lines);
    WriteUserIndex(GreekCustomIndex, {UserLine(5, 50000, "\xE1", 1, 1)});
    const std::string before = ReadAll(EnglishCustomIndex);
    Load();
    EXPECT_EQ(CountRecords(EnglishIndex), EnglishEntryCount + c.merged) << c.name;
    EXPECT_EQ(EnglishIndex[21].Number, 60001) << c.name;
    EXPECT_EQ(English(30, 1).Number, 30) << c.name;
    EXPECT_EQ(English(31, 1).Origin, 'L') << c.name;
    EXPECT_EQ(ReadAll(EnglishCustomIndex), before) << c.name;  // the lines stay in the file
    EXPECT_EQ(GreekIndex[6].Number, 50000) << c.name;          // the other section merges on
  }
}

TEST_F(FullSize, EntriesAnchoredToZeroAreListedAndHoldUpNothing) {
  WriteUserIndex(EnglishCustomIndex, {UserLine(0, 60001, "aaa", 1, 1), Supplement(0, 2, 1), UserLine(0, 60002, "_x", 3, 1),
                                      UserLine(5, 60003, "c", 4, 1), UserLine(0, 60004, "d", 5, 1),
                                      UserLine(9, 60005, "e", 6, 1)});
  Load();
  const uint16_t expected[] = {60001, 60002, 1, 2, 3, 4, 5, 60003, 60004, 6, 7, 8, 9, 60005, 10};
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(EnglishIndex[i + 1].Number, expected[i]) << i;
  EXPECT_EQ(EnglishIndex[1].Origin, 'C');
  EXPECT_EQ(EnglishIndex[3].Origin, 'L');  // the supplement of no entry marks nothing
  EXPECT_TRUE(supplements_.empty());
  EXPECT_EQ(CountRecords(EnglishIndex), EnglishEntryCount + 5);
}

TEST_F(FullSize, AFullLanguageKeepsItsBuiltInEntriesAndItsSupplements) {
  const int32_t spare = IndexCapacity - EnglishEntryCount;
  std::vector<std::string> lines;
  for (int32_t i = 0; i < spare + 40; ++i) lines.push_back(UserLine(100, 50930 + i, "user", 1, 0));
  lines.push_back(Supplement(200, 1, 3));
  lines.push_back(UserLine(300, 65000, "late", 1, 0));
  WriteUserIndex(EnglishCustomIndex, lines);
  Load();
  EXPECT_EQ(CountRecords(EnglishIndex), IndexCapacity);
  EXPECT_EQ(EnglishIndex[100 + spare].Number, 50929 + spare);
  EXPECT_EQ(English(101, spare).Number, 101);
  EXPECT_EQ(English(200, spare).Origin, 'A');
  EXPECT_EQ(English(EnglishEntryCount, spare).Number, EnglishEntryCount);
  EXPECT_EQ(EnglishIndex[IndexSlots - 1].Number, 0);
  ExpectZeroBeyondEnd(EnglishIndex);
  EXPECT_EQ(CountRecords(GreekIndex), GreekEntryCount);  // the load goes on
}

// The built-in records of a language stand whole and in order, whatever user records stand
// between them.
void ExpectBuiltInWhole(const std::vector<IndexRecord>& index, int32_t count, const std::string& what) {
  int32_t n = 0;
  for (int32_t p = 1; p < IndexSlots && index[p].Number != 0; ++p) {
    if (index[p].Origin == 'C') continue;
    if (index[p].Number != ++n) {
      ADD_FAILURE() << what << ": built-in entry " << n << " missing, found " << index[p].Number << " at " << p;
      return;
    }
  }
  EXPECT_EQ(n, count) << what;
}

// A damaged user index file (a line that does not read as its format says, a file cut short,
// garbage, fields of any size) ends the merge of that file at the damage: the lines before it are
// merged, the built-in entries of both languages and the other language's user file load whole.
TEST_F(FullSize, ADamagedUserFileEndsOnlyItsOwnMerge) {
  const std::string first = UserLine(20, 60000, "first", 1, 1), after = UserLine(45, 60002, "after", 2, 1);
  auto scrambled = [](const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += ScrambleText(line, 0) + "\r\n";
    return bytes;
  };
  const std::string whole = scrambled({first, UserLine(30, 60001, "second", 2, 1), after});
  std::mt19937 rng(11);
  std::string garbage(20000, '\0');
  for (char& c : garbage) c = static_cast<char>(rng() % 256);
  struct Case {
    const char* name;
    std::string bytes;  // the user index file as it stands on disk
    int32_t merged;     // its user entries in the index
  };
  const Case cases[] = {
      {"anchor not decimal", scrambled({first, "00a01" + UserLine(0, 60001, "x", 1, 1).substr(5), after}), 1},
      {"offset not decimal", scrambled({first, UserLine(40, 60001, "x", 1, 1).replace(92, 1, "-"), after}), 1},
      {"line too short", scrambled({first, UserLine(40, 60001, "x", 1, 1).substr(0, 97), after}), 1},
      {"number beyond 16 bits", scrambled({first, "0004070000" + UserLine(40, 60001, "x", 1, 1).substr(10), after}), 1},
      {"anchor beyond 16 bits", scrambled({first, UserLine(99999, 60001, "x", 1, 1), after}), 1},
      {"headword of a megabyte", scrambled({first, UserLine(40, 60001, std::string(1 << 20, 'h'), 1, 1), after}), 1},
      {"a line of 300000 digits", scrambled({first, "0004060001" + std::string(300000, '9'), after}), 1},
      {"cut in the first line", whole.substr(0, 50), 0},
      {"cut in the second line", whole.substr(0, whole.find("\r\n") + 2 + 60), 1},
      {"cut in the last line", whole.substr(0, whole.size() - 7), 2},
      {"cut before the last line feed", whole.substr(0, whole.size() - 1), 3},
      {"garbage", garbage, 0},
      {"garbage without line ends", std::string(100000, '\x07'), 0},
      {"nothing but line ends", std::string(5000, '\n'), 0},
  };
  for (bool greek : {false, true}) {
    const std::string& damagedPath = greek ? GreekCustomIndex : EnglishCustomIndex;
    const std::string& otherPath = greek ? EnglishCustomIndex : GreekCustomIndex;
    for (const Case& c : cases) {
      const std::string what = std::string(greek ? "Greek " : "English ") + c.name;
      WriteAll(damagedPath, c.bytes);
      WriteUserIndex(otherPath, {UserLine(5, 60000, "\xE1", 1, 1), Supplement(9, 2, 1)});
      Load();
      const std::vector<IndexRecord>& damaged = greek ? GreekIndex : EnglishIndex;
      const std::vector<IndexRecord>& other = greek ? EnglishIndex : GreekIndex;
      ExpectBuiltInWhole(EnglishIndex, EnglishEntryCount, what);
      ExpectBuiltInWhole(GreekIndex, GreekEntryCount, what);
      EXPECT_EQ(CountRecords(damaged), (greek ? GreekEntryCount : EnglishEntryCount) + c.merged) << what;
      if (c.merged > 0) {
        EXPECT_EQ(damaged[21].Number, 60000) << what;
      }
      ExpectZeroBeyondEnd(damaged);
      EXPECT_EQ(other[6].Number, 60000) << what;
      EXPECT_EQ(other[10].Origin, 'A') << what;
      EXPECT_EQ(ReadAll(damagedPath), c.bytes) << what;  // the load writes nothing
    }
    rt::RemoveFile(damagedPath);
    rt::RemoveFile(otherPath);
  }
  // A user entry numbered 0 would end the index in its middle: it is left out, the rest merges.
  WriteUserIndex(EnglishCustomIndex, {UserLine(20, 0, "zero", 1, 1), UserLine(20, 60001, "next", 2, 1)});
  Load();
  EXPECT_EQ(EnglishIndex[21].Number, 60001);
  EXPECT_EQ(CountRecords(EnglishIndex), EnglishEntryCount + 1);
}

TEST_F(FullSize, EmptyOrMissingUserFilesMergeNothing) {
  WriteAll(EnglishCustomIndex, "");
  Load();
  EXPECT_EQ(CountRecords(EnglishIndex), EnglishEntryCount);
  EXPECT_EQ(CountRecords(GreekIndex), GreekEntryCount);
  EnglishCustomIndex = user_->Path("missing\\VelmorIC.tbo");
  GreekCustomIndex.clear();
  Load();
  EXPECT_EQ(CountRecords(EnglishIndex), EnglishEntryCount);
}

// --- the sample disc, made by the build from real dictionary data ------------------------------

TEST(SampleDisc, LoadsWithItsCountsLetterBoundariesAndTables) {
  AppDir = std::string(SAMPLE_DISC) + "\\";
  if (!rt::FileExists(AppDir + IndexFileName)) GTEST_SKIP() << "no sample disc at " << SAMPLE_DISC;
  EnglishCustomIndex.clear();
  GreekCustomIndex.clear();
  SupplementList s;
  LoadAbbreviations();
  LoadIndexes(s);
  LoadCategories();
  ASSERT_EQ(CountRecords(EnglishIndex), EnglishEntryCount);
  ASSERT_EQ(CountRecords(GreekIndex), GreekEntryCount);
  rt::ByteFile data = rt::ByteFile::OpenRead(AppDir + DataFileName);
  int32_t multi = 0;
  for (bool greek : {false, true}) {
    const std::vector<IndexRecord>& index = greek ? GreekIndex : EnglishIndex;
    const LetterRange* table = greek ? GreekLetterStart : EnglishLetterStart;
    for (int row = 0; row < (greek ? 25 : 26); ++row) {
      const unsigned char letter = static_cast<unsigned char>((greek ? GreekFirstLetter : 'a') + row);
      if (greek && letter == GreekFinalSigma) continue;
      EXPECT_EQ(static_cast<unsigned char>(index[table[row].First].Key.Text[0]), letter) << row;
      EXPECT_EQ(static_cast<unsigned char>(index[table[row].Last].Key.Text[0]), letter) << row;
      EXPECT_NE(static_cast<unsigned char>(index[table[row].First - 1].Key.Text[0]), letter) << row;
    }
    for (int32_t p = 1; index[p].Number != 0; ++p) {
      const IndexRecord& r = index[p];
      ASSERT_EQ(r.Number, p);
      ASSERT_EQ(r.Key, (greek ? GreekSearchKey : EnglishSearchKey)(r.Headword.Str(), 1)) << p;
      if (index[p + 1].Number != 0) {
        ASSERT_LE(r.Key.View(), index[p + 1].Key.View()) << p;  // ordered by key
      }
      multi += r.Category == MultiCategory;
      if (p % 101 == 0) {
        std::string bytes(r.Length, '\0');
        data.Seek(r.Offset - 1);
        ASSERT_EQ(data.BlockRead(bytes.data(), bytes.size()), bytes.size());
        const std::string text = UnscrambleBlock(r.Offset, bytes);
        ASSERT_EQ(text.size(), r.Length);
        ASSERT_FALSE(text.empty()) << p;
      }
    }
  }
  data.Close();
  // Every row of the multi-category table names a "MULTI" entry that carries its field.
  int32_t rows = 0;
  for (bool greek : {false, true}) {
    const std::vector<CategoryRecord>& table = greek ? GreekCategories : EnglishCategories;
    for (size_t i = 1; i < table.size() && table[i].Number != 0; ++i, ++rows) {
      const int32_t p = table[i].Number;
      EXPECT_EQ((greek ? GreekIndex : EnglishIndex)[p].Category, MultiCategory) << p;
      EXPECT_TRUE(HasCategory(p, greek ? Language::Greek : Language::English, table[i].Code.Str())) << p;
    }
  }
  EXPECT_GT(multi, 0);
  EXPECT_GE(rows, 2 * multi);
  int32_t subjectFields = 0;
  for (int32_t i = 1; i <= AbbreviationCount; ++i) subjectFields += Abbreviations[i].SubjectField;
  EXPECT_EQ(subjectFields, 150);
  EXPECT_FALSE(Abbreviations[AbbreviationCount].Code.Empty());
}

// --- small hand-made built-in files ------------------------------------------------------------

class SmallFiles : public ::testing::Test {
 protected:
  SmallFiles() : dir_(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
  int32_t LoadSmall(const std::vector<std::string>& english, const std::vector<std::string>& greek,
                    int32_t englishLines = 3) {
    WriteBuiltIn(dir_.Path("index.tbo"), english, greek);
    SupplementList s;
    LoadIndexesFrom({dir_.Path("index.tbo"), "", "", englishLines}, s);
    return CountRecords(EnglishIndex);
  }
  Scratch dir_;
};

TEST_F(SmallFiles, BuiltInFieldsLoseTrailingBlanksAndAreCut) {
  const std::string h(70, 'h'), k(50, 'k'), c(20, 'c');
  LoadSmall({"  12#  head \x1F\t#key  #cat #  5#7", "2#" + h + "#" + k + "#" + c + "#1#65535",
             "3#" + std::string(200000, 'w') + "#x##1#1"}, {"1#\xE1#\xE1##9#1"});
  const IndexRecord& r = EnglishIndex[1];
  EXPECT_EQ(r.Number, 12);
  EXPECT_EQ(r.Headword, "  head");
  EXPECT_EQ(r.Key, "key");
  EXPECT_EQ(r.Category, "cat");
  EXPECT_EQ(r.Offset, 5);
  EXPECT_EQ(r.Length, 7);
  EXPECT_EQ(EnglishIndex[2].Headword, h.substr(0, 57));
  EXPECT_EQ(EnglishIndex[2].Key, k.substr(0, 42));
  EXPECT_EQ(EnglishIndex[2].Category, c.substr(0, 15));
  EXPECT_EQ(EnglishIndex[2].Length, 65535);
  EXPECT_EQ(EnglishIndex[3].Headword.Size, 57);  // an overlong line
  EXPECT_EQ(GreekIndex[1].Offset, 9);
}

TEST_F(SmallFiles, BadBuiltInLinesEndTheLoadAtThatLine) {
  std::mt19937 rng(7);
  std::string garbage(5000, '\0');
  for (char& ch : garbage) {
    ch = static_cast<char>(rng() % 256);
    if (ch == '#') ch = 'x';
  }
  const std::string cases[] = {
      "2 two", "2#h#k#c#5", "2x#h#k##1#1", "-2#h#k##1#1", "2#h#k##1#1 ", "70000#h#k##1#1",
      "2#h#k##1#65536", "2#h#k##99999999999#1", "2#h#k##1#1#", "0#h#k##1#1", "", garbage,
  };
  for (const std::string& bad : cases) {
    EXPECT_EQ(LoadSmall({"1#one#one##1#1", bad, "3#three#three##1#1"}, {"1#g#g##1#1"}), 1) << bad.substr(0, 20);
    EXPECT_EQ(CountRecords(GreekIndex), 0);
    ExpectZeroBeyondEnd(EnglishIndex);
  }
  // A file cut in its last line.
  WriteAll(dir_.Path("index.tbo"), ScrambleLine(1, "1#one#one##1#1") + "\r\n" + ScrambleLine(2, "2#tw"));
  SupplementList s;
  LoadIndexesFrom({dir_.Path("index.tbo"), "", "", 3}, s);
  EXPECT_EQ(CountRecords(EnglishIndex), 1);
}

TEST_F(SmallFiles, FewerLinesThanTheEnglishSectionLeaveGreekEmpty) {
  rt::ForceDirectories(dir_.Path("Data"));
  WriteBuiltIn(dir_.Path("Data\\VelmorI.tbo"), {"1#a#a##1#1", "2#b#b##1#1", "3#c#c##1#1"}, {});
  AppDir = dir_.Dir() + "\\";
  SupplementList s;
  LoadIndexes(s);
  EXPECT_EQ(CountRecords(EnglishIndex), 3);
  EXPECT_EQ(CountRecords(GreekIndex), 0);
  // No built-in index: no entries at all.
  AppDir = dir_.Path("nothing\\");
  LoadIndexes(s);
  EXPECT_EQ(CountRecords(EnglishIndex), 0);
  ExpectZeroBeyondEnd(EnglishIndex);
}

TEST_F(SmallFiles, AbbreviationColumnsFlagsAndCapacity) {
  std::string file = "  geo.    \xCDGeography                                    \r\n"
                     "Ngr.      NNot a subject field\r\n"
                     "short\r\n"
                     "x         \xCD" + std::string(64, 'd') + "ABCDE\r\n";
  for (int i = 0; i < 300; ++i) file += "extra" + std::to_string(i) + "\r\n";
  WriteAll(dir_.Path("abbr.tbo"), file);
  LoadAbbreviationsFrom(dir_.Path("abbr.tbo"));
  ASSERT_EQ(Abbreviations.size(), static_cast<size_t>(AbbreviationCount + 1));
  EXPECT_EQ(Abbreviations[1].Code, "geo.");
  EXPECT_EQ(Abbreviations[1].SubjectField, 1);
  EXPECT_EQ(Abbreviations[1].Description, "Geography");
  EXPECT_EQ(Abbreviations[2].SubjectField, 0);  // a Latin N
  EXPECT_EQ(Abbreviations[2].Description, "Not a subject field");
  EXPECT_EQ(Abbreviations[3].Code, "short");
  EXPECT_TRUE(Abbreviations[3].Description.Empty());
  EXPECT_EQ(Abbreviations[4].Description, std::string(64, 'd') + "A");  // columns 12-76
  EXPECT_EQ(Abbreviations[AbbreviationCount].Code, "extra231");
}

std::string CategoryLine(int number, char mark, const std::string& code) {
  char head[24];
  std::snprintf(head, sizeof head, "%5d%c", number, mark);
  return head + ScrambleLine(number, code) + "\r\n";
}

TEST_F(SmallFiles, CategoryRowsByLanguageReadAheadAndCapacity) {
  std::string file = CategoryLine(3, 'E', "f001") + CategoryLine(3, 'e', "f002") + CategoryLine(4, 'G', "f003 ");
  for (int i = 0; i < GreekCategoryCount + 10; ++i) file += CategoryLine(100 + i, 'G', "g");
  file += CategoryLine(7, 'E', "f004") + CategoryLine(8, 'E', "never stored");
  WriteAll(dir_.Path("ec.tbo"), file);
  LoadCategoriesFrom(dir_.Path("ec.tbo"));
  EXPECT_EQ(EnglishCategories[1].Number, 3);
  EXPECT_EQ(EnglishCategories[1].Code, "f001");
  EXPECT_EQ(GreekCategories[1].Code, "f002");     // a lower-case e is Greek
  EXPECT_EQ(GreekCategories[2].Code, "f003 ");    // taken as it comes out
  EXPECT_EQ(GreekCategories[GreekCategoryCount].Number, 100 + GreekCategoryCount - 3);
  EXPECT_EQ(EnglishCategories[2].Code, "f004");   // rows past the Greek capacity do not stop the load
  EXPECT_EQ(EnglishCategories[3].Number, 0);      // the last line is the one in hand at the end

  WriteAll(dir_.Path("ec.tbo"), CategoryLine(3, 'E', "a") + "12x45Eabc\r\n" + CategoryLine(9, 'E', "b") + "\r\n");
  LoadCategoriesFrom(dir_.Path("ec.tbo"));
  EXPECT_EQ(EnglishCategories[1].Code, "a");
  EXPECT_EQ(EnglishCategories[2].Number, 0);  // a number that is not decimal ends the load

  LoadCategoriesFrom(dir_.Path("missing.tbo"));
  EXPECT_EQ(EnglishCategories[1].Number, 0);
  EXPECT_EQ(EnglishCategories.size(), static_cast<size_t>(EnglishCategoryCount + 1));
}

}  // namespace
