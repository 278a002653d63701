// The list scans of the entry list on small indexes laid out like the built-in one: records at
// the letter tables' positions, filler records elsewhere, user entries merged in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListScans.h"

namespace {

// An index whose positions 1..count hold filler records that no query finds.
class TestIndex {
 public:
  explicit TestIndex(int32_t count) : records_(IndexSlots) {
    for (int32_t p = 1; p <= count; ++p) Put(p, "~", 'L');
  }
  TestIndex& Put(int32_t position, const std::string& headword, char origin = 'L') {
    IndexRecord& r = records_[position];
    r.Number = static_cast<uint16_t>(position);
    r.Headword.Assign(headword);
    r.Origin = origin;
    return *this;
  }
  const Index& Get() const { return records_; }

 private:
  Index records_;
};

std::vector<std::string> Items(const EntryListing& l) { return l.Items; }

EntryListing Start(const Index& index, Language language, const std::string& text, const CategoryTest& test = {}) {
  EntryListing out;
  ListStart(index, language, PrepareQuery(text, language), test, out);
  return out;
}

TEST(InputLanguage, GreekLettersChooseGreek) {
  struct Case {
    const char* word;
    bool greek;
  };
  const Case cases[] = {
      {"λόγος", true}, {"Άλφα", true}, {"ΫΨ", true}, {"ϊ", true}, {"ς", true},
      {"ΐ", false}, {"ΰ", false},       // the vowels with dialytika and tonos count as English
      {"word", false}, {"", false}, {"123", false},
      {"12 λόγος", true},               // leading digits and the blank are dropped
      {"-.Ωμέγα", true}, {"3-D", false}, {"΄α", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsGreekWord(c.word), c.greek) << c.word;
  EXPECT_FALSE(IsGreekLetter('1'));
  EXPECT_TRUE(IsGreekLetter(static_cast<unsigned char>("Ϋ"[0])));
}

TEST(ListStart, EnglishIgnoresCaseButNotPunctuation) {
  const int32_t c = EnglishLetterStart['c' - 'a'].First;
  TestIndex index(c + 10);
  index.Put(c, "Cat").Put(c + 1, "cat-flap").Put(c + 2, "Catalogue").Put(c + 3, "cat flap").Put(c + 4, "dog")
      .Put(c + 5, "  cat's", 'C');
  EXPECT_EQ(Items(Start(index.Get(), Language::English, "CAT")), Items(Start(index.Get(), Language::English, "cat")));
  EXPECT_EQ(Items(Start(index.Get(), Language::English, "cat")),
            (std::vector<std::string>{"Cat", "cat-flap", "Catalogue", "cat flap", "  cat's *"}));
  EXPECT_EQ(Items(Start(index.Get(), Language::English, "cat-")), (std::vector<std::string>{"cat-flap"}));
  EXPECT_EQ(Items(Start(index.Get(), Language::English, "cat ")), (std::vector<std::string>{"cat flap"}));
  EXPECT_EQ(Start(index.Get(), Language::English, "cat'").Positions, (std::vector<int32_t>{c + 5}));
}

TEST(ListStart, FallsBackToTheLongestMatchingBeginning) {
  const int32_t c = EnglishLetterStart['c' - 'a'].First;
  TestIndex index(c + 5);
  index.Put(c, "cab").Put(c + 1, "cable").Put(c + 2, "car");
  EXPECT_EQ(Items(Start(index.Get(), Language::English, "cabxyz")), (std::vector<std::string>{"cab", "cable"}));
  EXPECT_EQ(Items(Start(index.Get(), Language::English, "cq")), (std::vector<std::string>{"cab", "cable", "car"}));
  // With a subject field, the beginning is shortened until a record of that field matches.
  const CategoryTest onlyCar = [&](int32_t p) { return p == c + 2; };
  EXPECT_EQ(Items(Start(index.Get(), Language::English, "cab", onlyCar)), (std::vector<std::string>{"car"}));
  EXPECT_TRUE(Start(index.Get(), Language::English, "q").Empty());
}

TEST(ListStart, StartsAtTheLetterTableAndRunsToTheEnd) {
  const int32_t d = EnglishLetterStart['d' - 'a'].First;
  TestIndex index(d + 3000);
  index.Put(d - 1, "dusk")           // before the letter's first position: never examined
      .Put(d, "dawn")
      .Put(d + 2990, "day", 'C');    // far beyond the letter's range, at the end of the index
  EXPECT_EQ(Items(Start(index.Get(), Language::English, "d")), (std::vector<std::string>{"dawn", "day *"}));
  // A first character without a row starts at the first record.
  index.Put(1, "1st");
  EXPECT_EQ(Items(Start(index.Get(), Language::English, "1")), (std::vector<std::string>{"1st"}));
}

TEST(ListStart, GreekQueriesFoldCaseAccentsAndPunctuation) {
  const int32_t l = GreekLetterStart[static_cast<unsigned char>("λ"[0]) - GreekFirstLetter].First;
  TestIndex index(l + 10);
  index.Put(l, "λόγος").Put(l + 1, "Λογική").Put(l + 2, "λο-γο").Put(l + 3, "λάθος").Put(l + 4, "12 λογαριασμός");
  const std::vector<std::string> log = {"λόγος", "Λογική", "λο-γο", "12 λογαριασμός"};
  struct Case {
    const char* query;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"λογ", log}, {"ΛΟΓ", log}, {"λόγ", log}, {"Λ.Ο-Γ", log},
      // A Latin o is dropped from the query: "λγ" begins no key, so "λ" lists them all.
      {"λoγ", {"λόγος", "Λογική", "λο-γο", "λάθος", "12 λογαριασμός"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Items(Start(index.Get(), Language::Greek, c.query)), c.expected) << c.query;
}

// A capital sigma of the query folds to σ while headwords end in ς; the search key folds ϋ but
// keeps Ϋ. Either way the letters are one: every mode finds the same records as for the headword
// typed as it is stored, and lists them as stored.
TEST(Listings, FinalSigmaAndTheUpsilonsWithDialytikaMatchTheirPlainLetters) {
  auto first = [](const char* letter) {
    return GreekLetterStart[static_cast<unsigned char>(letter[0]) - GreekFirstLetter].First;
  };
  const int32_t l = first("λ"), p = first("π"), w = first("ω");
  TestIndex index(w + 5);
  index.Put(l, "λόρδος").Put(l + 1, "λόρδοι").Put(l + 2, "λογικός").Put(p, "προϋπόθεση").Put(p + 1, "ΠΡΟΫΟΝ")
      .Put(w, "ως και");
  enum Mode { Start, Contain, End };
  struct Case {
    Mode mode;
    const char* query;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {Start, "ΛΌΡΔΟΣ", {"λόρδος"}},  // the whole word, not the fallback to "λορδο"
      {Start, "λόρδος", {"λόρδος"}},
      {Start, "λορδοσ", {"λόρδος"}},
      {Start, "ΛΟΓΙΚΟΣ", {"λογικός"}},
      {Start, "ΠΡΟΫΠ", {"προϋπόθεση"}},
      {Start, "προϋο", {"ΠΡΟΫΟΝ"}},
      {Start, "ΠΡΟΫΟ", {"ΠΡΟΫΟΝ"}},
      {Start, "ΩΣ ΚΑΙ", {"ως και"}},
      {Contain, "ΡΔΟΣ", {"λόρδος"}},
      {Contain, "ΣΚΑ", {"ως και"}},
      {Contain, "ΡΟΫΠ", {"προϋπόθεση"}},
      {Contain, "ροϋο", {"ΠΡΟΫΟΝ"}},
      {End, "ΙΚΟΣ", {"λογικός"}},
      {End, "ΟΣ", {"λόρδος", "λογικός"}},
      {End, "οι", {"λόρδοι"}},
      {End, "ΟΫΟΝ", {"ΠΡΟΫΟΝ"}},
  };
  for (const Case& c : cases) {
    EntryListing out;
    const std::string query = PrepareQuery(c.query, Language::Greek);
    if (c.mode == Start) ListStart(index.Get(), Language::Greek, query, {}, out);
    else if (c.mode == Contain) ListContain(index.Get(), Language::Greek, query, {}, out);
    else ListEnd(index.Get(), Language::Greek, query, {}, out);
    EXPECT_EQ(Items(out), c.expected) << c.mode << " " << c.query;
  }
  EntryListing multi;
  ListMulti(index.Get(), Language::Greek, PrepareQuery("ΛΟΡΔΟΣ", Language::Greek), PrepareQuery("ΔΟΣ", Language::Greek), PrepareQuery("ΟΣ", Language::Greek), {},
            multi);
  EXPECT_EQ(Items(multi), (std::vector<std::string>{"λόρδος"}));
}

// The fallback finds the longest shared beginning in one pass: the list is the one that the
// passes from the whole query downwards give, with a subject field and the count limit too.
TEST(ListStart, TheLongestSharedBeginningWinsOverAFullListOfAShorterOne) {
  TestIndex index(40000);
  for (int32_t p = 1; p <= 40000; ++p) index.Put(p, "ab");
  index.Put(39999, "abx");
  const CategoryTest notAbx = [](int32_t p) { return p != 39999; };
  EntryListing longer = Start(index.Get(), Language::English, "abxq");
  EXPECT_EQ(Items(longer), (std::vector<std::string>{"abx"}));
  EXPECT_EQ(longer.Positions, (std::vector<int32_t>{39999}));
  for (const CategoryTest& test : {CategoryTest{}, notAbx}) {
    // Only "ab" is left: the first 32736 records that share it, "abx" among them when it passes.
    EntryListing shorter = Start(index.Get(), Language::English, test ? "abxq" : "abq", test);
    ASSERT_EQ(shorter.Positions.size(), 32736u);
    EXPECT_EQ(shorter.Positions.front(), 1);
    EXPECT_EQ(shorter.Positions.back(), 32736);
    EXPECT_EQ(shorter.Count, 32737);
  }
  // A long pasted text lists what its longest beginning lists.
  std::string pasted = "abx";
  while (pasted.size() < 5000) pasted += "pasted text ";
  EXPECT_EQ(Start(index.Get(), Language::English, pasted).Positions, (std::vector<int32_t>{39999}));
}

TEST(ListContainAndEnd, FindRecordsAtTheVeryEnd) {
  TestIndex index(40000);
  index.Put(1, "begin").Put(20000, "rebind").Put(40000, "unbind", 'C');
  const CategoryTest all;
  EntryListing contain, end;
  ListContain(index.Get(), Language::English, PrepareQuery("BIN", Language::English), all, contain);
  ListEnd(index.Get(), Language::English, PrepareQuery("bind", Language::English), all, end);
  EXPECT_EQ(Items(contain), (std::vector<std::string>{"rebind", "unbind *"}));
  EXPECT_EQ(Items(end), (std::vector<std::string>{"rebind", "unbind *"}));
  EXPECT_EQ(end.Positions, (std::vector<int32_t>{20000, 40000}));
  EntryListing tooShort;
  ListEnd(index.Get(), Language::English, "xunbind", all, tooShort);
  EXPECT_TRUE(tooShort.Empty());
}

TEST(ListMulti, EveryGivenCriterionHolds) {
  TestIndex index(100);
  index.Put(10, "Παράδειγμα").Put(11, "παραμύθι").Put(12, "παραδείγματα").Put(13, "δείγμα");
  struct Case {
    const char* start;
    const char* contain;
    const char* end;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"ΠΑΡΑ", "δειγ", "", {"Παράδειγμα", "παραδείγματα"}},
      {"παρα", "", "μα", {"Παράδειγμα"}},
      {"", "δειγ", "μα", {"Παράδειγμα", "δείγμα"}},
      {"παρα", "μυθ", "ι", {"παραμύθι"}},
  };
  for (const Case& c : cases) {
    EntryListing out;
    ListMulti(index.Get(), Language::Greek, PrepareQuery(c.start, Language::Greek), PrepareQuery(c.contain, Language::Greek),
              PrepareQuery(c.end, Language::Greek), {}, out);
    EXPECT_EQ(Items(out), c.expected) << c.start << "/" << c.contain << "/" << c.end;
  }
}

TEST(Listings, AreCappedAt32736ItemsSharedAcrossLanguages) {
  TestIndex english(40000), greek(10);
  for (int32_t p = 1; p <= 40000; ++p) english.Put(p, "a", 'A');
  greek.Put(1, "α", 'C');
  EntryListing start = Start(english.Get(), Language::English, "a");
  EXPECT_EQ(start.Items.size(), 32736u);
  EntryListing own;
  ListUserEntries(english.Get(), greek.Get(), own);
  EXPECT_EQ(own.Items.size(), 32736u);
  EXPECT_EQ(own.Items.back(), "a");  // the English records used up the allowance
  EntryListing fields;
  ListShortcut(english.Get(), greek.Get(), [](int32_t) { return true; }, [](int32_t) { return true; }, fields);
  EXPECT_EQ(fields.Items.size(), 32736u);
}

TEST(Listings, UserEntriesAndShortcutListEnglishThenGreek) {
  TestIndex english(20), greek(20);
  english.Put(3, "own", 'C').Put(4, "noted", 'A').Put(5, "plain");
  greek.Put(2, "δικό", 'C').Put(7, "σχόλιο", 'A');
  EntryListing own;
  ListUserEntries(english.Get(), greek.Get(), own);
  EXPECT_EQ(Items(own), (std::vector<std::string>{"own *", "noted", "δικό *", "σχόλιο"}));
  EXPECT_EQ(own.Positions, (std::vector<int32_t>{3, 4, 2, 7}));
  EntryListing fields;
  ListShortcut(english.Get(), greek.Get(), [](int32_t p) { return p == 5; }, [](int32_t p) { return p == 2; }, fields);
  EXPECT_EQ(Items(fields), (std::vector<std::string>{"plain", "δικό *"}));
}

TEST(Listings, WholeEnglishListsPlainHeadwordsToTheEnd) {
  TestIndex english(3);
  english.Put(2, "mine", 'C');
  EntryListing all;
  ListWholeEnglish(english.Get(), all);
  EXPECT_EQ(Items(all), (std::vector<std::string>{"~", "mine", "~"}));
}

}  // namespace
