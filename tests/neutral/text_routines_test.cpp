// Accent folding, the two search keys, whole-word matching and the letters that a query and a key
// compare as, on code page 1253 text.
#include <gtest/gtest.h>

#include <string>

#include "Text1253.h"
#include "WendleLib.h"

namespace {

struct Case {
  const char* text;
  const char* expected;
};

TEST(FoldGreek, FoldsCapitalsAndAccentsAndTrims) {
  const Case cases[] = {
      {"  ΆΓΙΟΣ Ϋ ς  ", "αγιοσ Ϋ ς"},
      {"", ""},
      {" \t\r\n", ""},
      {"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ", "αβγδεζηθικλμνξοπρστυφχψω"},
      {"άΆέΈήΉίϊΐΊΪόΌύΎϋΰώΏ", "ααεεηηιιιιιοουυυυωω"},
      {"Hello WORLD", "hello world"},
      {"΄΅", "΄΅"},                 // separate tonos and dialytika-tonos stay
      {"\xD2x", "\xD2x"},          // the unassigned code point stays
      {"\x01" "ab\x1F", "ab"},     // control characters are trimmed like blanks
  };
  for (const Case& c : cases) EXPECT_EQ(FoldGreek(c.text), c.expected) << c.text;
}

TEST(FoldGreek, StopsAtTheFirstNul) {
  EXPECT_EQ(FoldGreek(std::string("ΑΒ\0ΓΔ", 5)), "αβ");
  EXPECT_EQ(FoldGreek(std::string("\0ΑΒ", 3)), "");
}

TEST(FoldGreek, KeepsLengthAndLeavesOtherBytesAlone) {
  for (int c = 33; c < 256; ++c) {
    const std::string one(1, static_cast<char>(c));
    const std::string folded = FoldGreek(one);
    ASSERT_EQ(folded.size(), 1u) << c;
    const bool changes = (c >= 'A' && c <= 'Z') || (c >= 0xC1 && c <= 0xDA && c != 0xD2) ||
                         std::string("\xA2\xB8\xB9\xBA\xBC\xBE\xBF\xDC\xDD\xDE\xDF\xC0\xE0\xFA\xFB\xFC\xFD\xFE")
                                 .find(static_cast<char>(c)) != std::string::npos;
    EXPECT_EQ(folded != one, changes) << c;
    // Folding is idempotent: a folded character is already plain lower case.
    EXPECT_EQ(FoldGreek(folded), folded) << c;
  }
}

TEST(SameLetter, JoinsTheSigmasAndTheUpsilonsAndNothingElse) {
  const Case cases[] = {
      {"λόρδος", "λόρδοσ"},   // final sigma compares as sigma
      {"ΣΣσ", "ΣΣσ"},         // capitals are folded before, not here
      {"ΫϋυΰΥ", "υυυΰΥ"},     // both upsilons with dialytika compare as the plain one
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(cp1253::SameLetters(c.text), c.expected) << c.text;
  for (int c = 0; c < 256; ++c) {
    const unsigned char b = static_cast<unsigned char>(c);
    const bool joined = b == 0xF2 || b == 0xDB || b == 0xFB;
    EXPECT_EQ(cp1253::SameLetter(b) != b, joined) << c;
    EXPECT_EQ(cp1253::SameLetter(cp1253::SameLetter(b)), cp1253::SameLetter(b)) << c;
  }
}

TEST(GreekSearchKey, Table) {
  struct KeyCase {
    const char* text;
    uint8_t drop;
    const char* expected;
  };
  const KeyCase cases[] = {
      {"12. Άλφα-beta (2)", 1, "αλφα2"},
      {"12. Άλφα-beta (2)", 0, "12αλφα2"},
      {"computer", 1, ""},                 // a purely English word has no Greek key
      {"", 1, ""},
      {"ΆΓΙΟΣ", 1, "αγιοσ"},
      {"λόγος", 1, "λογος"},              // final sigma is not folded
      {"Ϋ΅", 1, "Ϋ΅"},
      {"+*,()/-.\"`΄'", 1, ""},            // the key punctuation vanishes
      {"!?;:·«»", 1, "!?;:·«»"},           // other punctuation stays
      {"a1β", 1, "β"},                      // digits behind a dropped Latin letter count as leading
      {"-5ε", 1, "ε"},                      // ... and behind dropped punctuation
      {"β1", 1, "β1"},                      // later digits stay
      {"α\tβ\x01γ", 1, "αβγ"},             // control characters count with the blanks
  };
  for (const KeyCase& c : cases) EXPECT_EQ(GreekSearchKey(c.text, c.drop), c.expected) << c.text;
}

TEST(EnglishSearchKey, Table) {
  struct KeyCase {
    const char* text;
    uint8_t drop;
    const char* expected;
  };
  const KeyCase cases[] = {
      {"Hi-Fi (Stereo)", 1, "hifistereo"},
      {"3-D", 1, "d"},
      {"3-D", 0, "3d"},
      {"Ελλάς", 1, "Ελλάς"},                // Greek letters keep case and accents
      {"rock'n'roll", 1, "rocknroll"},
      {"\"a\" `b` ΄c΄", 1, "abc"},
      {"+*,./", 1, ""},
      {"A!?;:", 1, "a!?;:"},                // other punctuation stays
      {"", 1, ""},
      {"x\t\x1Fy", 1, "xy"},
      {"10 Downing St.", 1, "downingst"},
      {"Route 66", 1, "route66"},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(EnglishSearchKey(c.text, c.drop), c.expected) << c.text;
}

TEST(SearchKeys, StopAtTheFirstNul) {
  EXPECT_EQ(GreekSearchKey(std::string("αβ\0γ", 4), 1), "αβ");
  EXPECT_EQ(EnglishSearchKey(std::string("ab\0c", 4), 1), "ab");
}

TEST(ContainsWholeWord, Table) {
  struct WordCase {
    const char* text;
    const char* word;
    bool expected;
  };
  const WordCase cases[] = {
      {"καλός καλό", "καλό", true},   // ς joins the first occurrence; the second stands alone
      {"swords, word", "word", true}, // a part-word first, the whole word at the very end
      {"word swords", "word", true},  // the whole word at the very start
      {"sword wordy", "word", false}, // only part-words
      {"aaa", "aa", false},           // overlapping occurrences, each joined
      {"aaa aa", "aa", true},
      {"x1y", "1", false},
      {"a1", "a", true},              // digits are not word characters
      {"", "a", false},
      {"a", "", false},
      {"word", "word", true},         // the whole text
      {"a word.", "word", true},
      {"swords", "word", false},
      {"Word", "word", false},        // case matters
      {"λέξη", "λεξη", false},        // accents matter
      {"(Ϋword)", "word", true},      // Ϋ is not a word character
      {"\xD2word", "word", false},    // 0xD2 is one
      {"άword", "word", false},       // accented vowels are
      {"ς", "ς", true},
  };
  for (const WordCase& c : cases)
    EXPECT_EQ(ContainsWholeWord(c.text, c.word), c.expected) << c.text << " / " << c.word;
}

TEST(ContainsWholeWord, WordCharactersAreExactlyTheLetters) {
  const std::string accented = "άΆέΈήΉίϊΐΊΪόΌύΎϋΰώΏ";
  for (int c = 1; c < 256; ++c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC1 && c <= 0xD9) ||
                        (c >= 0xE1 && c <= 0xF9) || accented.find(static_cast<char>(c)) != std::string::npos;
    EXPECT_EQ(IsWordChar(static_cast<unsigned char>(c)), letter) << c;
  }
}

}  // namespace
