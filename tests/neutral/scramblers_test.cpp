// The three scramblers of the dictionary's files and the inverses the producer writes them with.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>

#include "WendleLib.h"

namespace {

std::string AllBytesFrom(int first) {
  std::string s;
  for (int c = first; c < 256; ++c) s += static_cast<char>(c);
  return s;
}

// Bytes written as hex, for the known answers below.
std::string Bytes(std::initializer_list<unsigned char> bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string RandomText(std::mt19937& rng, size_t maxLength, int low) {
  std::uniform_int_distribution<size_t> length(0, maxLength);
  std::uniform_int_distribution<int> byte(low, 255);
  std::string s(length(rng), ' ');
  for (char& c : s) c = static_cast<char>(byte(rng));
  return s;
}

TEST(LineScrambler, RoundTripsEveryTextByteAndLength) {
  // Index lines are text: from the blank up. (A byte below the shifts could scramble to NUL.)
  const std::string all = AllBytesFrom(32);
  for (int32_t key : {0, 1, 2, 9, 57, 999, 1000, 7918, 7919, 31337, 59999, 2147483647}) {
    for (size_t n = 0; n <= all.size(); n += 1 + n / 7) {
      const std::string plain = all.substr(0, n);
      const std::string scrambled = ScrambleLine(key, plain);
      ASSERT_EQ(scrambled.size(), plain.size());
      EXPECT_EQ(UnscrambleLine(key, scrambled), plain) << key << " " << n;
    }
  }
}

TEST(LineScrambler, RoundTripsRandomLines) {
  std::mt19937 rng(1253);
  for (int i = 0; i < 2000; ++i) {
    const std::string plain = RandomText(rng, 120, 32);
    const int32_t key = static_cast<int32_t>(rng() % 60002);
    const std::string scrambled = ScrambleLine(key, plain);
    ASSERT_EQ(UnscrambleLine(key, scrambled), plain);
    // What the producer writes of a printable line is again one text line.
    EXPECT_EQ(scrambled.find_first_of(std::string("\0\r\n", 3)), std::string::npos);
  }
}

TEST(LineScrambler, ExchangesPairsAndLeavesTheTailAlone) {
  EXPECT_EQ(UnscrambleLine(5, "x"), "x");
  EXPECT_EQ(UnscrambleLine(5, ""), "");
  for (int32_t key : {0, 3, 4711}) {
    // Odd length: the last character and the one before it stay as they are.
    const std::string odd = UnscrambleLine(key, "abcdefg");
    EXPECT_EQ(odd.substr(5), "fg") << key;
    // Even length: the last character stays; the pairs (p, E-p) swap places.
    const std::string even = UnscrambleLine(key, "abcdef");
    EXPECT_EQ(even[5], 'f');
    // Position 1 takes the character of position 5, position 4 the one of 1, both by the same shift.
    EXPECT_EQ(static_cast<unsigned char>(even[0]) - 'e', static_cast<unsigned char>(even[4]) - 'a');
  }
}

TEST(LineScrambler, KeysGiveDifferentShifts) {
  // Not a mere exchange: some keys shift every pair, and different keys scramble differently.
  const std::string plain = "headword#text#0001";
  int distinct = 0;
  std::string previous;
  for (int32_t key = 0; key < 50; ++key) {
    const std::string s = ScrambleLine(key, plain);
    if (s != previous) ++distinct;
    previous = s;
  }
  EXPECT_GT(distinct, 25);
}

TEST(BlockScrambler, RoundTripsEveryByteAtEveryPhase) {
  const std::string all = AllBytesFrom(1);
  for (int32_t start = 1; start <= 40; ++start) {
    const std::string scrambled = ScrambleBlock(start, all);
    ASSERT_EQ(scrambled.size(), all.size());
    EXPECT_EQ(scrambled.find('\0'), std::string::npos) << start;
    EXPECT_EQ(UnscrambleBlock(start, scrambled), all) << start;
  }
  EXPECT_EQ(UnscrambleBlock(2000000000, ScrambleBlock(2000000000, all)), all);
}

TEST(BlockScrambler, EveryOutputByteIsBetween1And255) {
  const std::string all = AllBytesFrom(1);
  for (int32_t start = 1; start <= 20; ++start)
    for (char c : UnscrambleBlock(start, all)) EXPECT_NE(c, '\0');
}

TEST(BlockScrambler, DependsOnTheFilePosition) {
  const std::string text = "The same text at another place";
  EXPECT_NE(ScrambleBlock(1, text), ScrambleBlock(2, text));
  // A block read from the middle of a text unscrambles like the same bytes of the whole.
  const std::string whole = ScrambleBlock(100, text);
  EXPECT_EQ(UnscrambleBlock(104, whole.substr(4)), text.substr(4));
}

TEST(BlockScrambler, RoundTripsRandomTexts) {
  std::mt19937 rng(1);
  for (int i = 0; i < 2000; ++i) {
    const std::string plain = RandomText(rng, 300, 1);
    const int32_t start = static_cast<int32_t>(rng() % 50000000) + 1;
    ASSERT_EQ(UnscrambleBlock(start, ScrambleBlock(start, plain)), plain);
  }
}

TEST(TextScrambler, NeverWritesNulCrOrLf) {
  const std::string all = AllBytesFrom(1);
  for (size_t shift = 0; shift < 13; ++shift) {
    const std::string scrambled = ScrambleText(std::string(shift, 'x') + all, 0);
    EXPECT_EQ(scrambled.find_first_of(std::string("\0\r\n", 3)), std::string::npos) << shift;
  }
  std::mt19937 rng(7);
  for (int i = 0; i < 2000; ++i)
    ASSERT_EQ(ScrambleText(RandomText(rng, 200, 1), 0).find_first_of(std::string("\0\r\n", 3)),
              std::string::npos);
}

TEST(TextScrambler, RoundTripsPrintableTextAndLineBreaks) {
  std::string printable;
  for (int c = 32; c <= 254; ++c)
    if (c != 0x8D && c != 0x8F) printable += static_cast<char>(c);
  for (size_t shift = 0; shift < 13; ++shift) {
    const std::string text = std::string(shift, 'y') + printable;
    EXPECT_EQ(ScrambleText(ScrambleText(text, 0), 1), text) << shift;
  }
  const std::string twoLines = "πρώτη γραμμή\r\nsecond line";
  EXPECT_EQ(ScrambleText(ScrambleText(twoLines, 0), 1), twoLines);
  EXPECT_EQ(ScrambleText(ScrambleText("\n\r\r\n", 0), 7), "\n\r\r\n");  // any non-zero direction
}

TEST(TextScrambler, RandomRoundTrips) {
  std::mt19937 rng(42);
  std::uniform_int_distribution<int> printable(32, 254);
  for (int i = 0; i < 2000; ++i) {
    std::string text(rng() % 400, ' ');
    for (char& c : text) {
      int v = printable(rng);
      if (v == 0x8D) v = '\r';
      if (v == 0x8F) v = '\n';
      c = static_cast<char>(v);
    }
    ASSERT_EQ(ScrambleText(ScrambleText(text, 0), 1), text);
  }
}

TEST(TextScrambler, OtherControlCharactersComeBackAsUpperHalf) {
  const std::string text = "a\tb";
  const std::string back = ScrambleText(ScrambleText(text, 0), 1);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0], 'a');
  EXPECT_EQ(back[2], 'b');
  EXPECT_GE(static_cast<unsigned char>(back[1]), 0x80);
  for (int c = 1; c < 32; ++c) {
    if (c == '\r' || c == '\n') continue;
    const std::string one(1, static_cast<char>(c));
    EXPECT_GE(static_cast<unsigned char>(ScrambleText(ScrambleText(one, 0), 1)[0]), 0x80) << c;
  }
}

// Known answers: the round trips above would pass with any other constant of a scrambler, while
// every data file already written would no longer read. These pin the stored formats.
TEST(Scramblers, KnownAnswersOfALineABlockAndAText) {
  // A line keyed beyond the first modulus, with Greek letters and an odd tail.
  const std::string line = "Καλημέρα, good day!";
  const std::string scrambledLine = Bytes({0x5B, 0x5E, 0x1F, 0x5E, 0x69, 0x6E, 0x61, 0x1A, 0x2B, 0xDB, 0xEB, 0xDC, 0xE6,
                                           0xE1, 0xEA, 0xDB, 0xC4, 0x79, 0x21});
  EXPECT_EQ(ScrambleLine(31337, line), scrambledLine);
  EXPECT_EQ(UnscrambleLine(31337, scrambledLine), line);

  // A block longer than the shift's period, with bytes that wrap, at two file positions; the
  // whole-file routine takes a file that begins with it.
  const std::string block = "Ένα σπίτι, a house; ώρα ωραία!";
  const std::string at1000 = Bytes({0xD1, 0x08, 0xFC, 0x2B, 0xFF, 0xFD, 0xED, 0x04, 0xF9, 0x3D, 0x32, 0x74, 0x34, 0x7D, 0x85,
                                    0x8C, 0x8B, 0x7E, 0x55, 0x3B, 0x0A, 0xFD, 0xEE, 0x2E, 0x09, 0x02, 0xF2, 0xF1, 0xF4, 0x35});
  const std::string at1 = Bytes({0xC4, 0xFA, 0xEF, 0x2F, 0x04, 0x02, 0xF1, 0x08, 0xFD, 0x41, 0x36, 0x78, 0x38, 0x81, 0x89,
                                 0x90, 0x7E, 0x71, 0x48, 0x2E, 0x0E, 0x02, 0xF2, 0x32, 0x0D, 0x06, 0xF6, 0xF5, 0xF8, 0x39});
  EXPECT_EQ(ScrambleBlock(1000, block), at1000);
  EXPECT_EQ(UnscrambleBlock(1000, at1000), block);
  EXPECT_EQ(ScrambleBlock(1, block), at1);
  std::string file = at1;
  UnscrambleWhole(file);
  EXPECT_EQ(file, block);

  // A user text longer than its shift's period, with a line break and bytes that wrap.
  const std::string text = "Πρώτη γραμμή\r\nsecond line, ώρα";
  const std::string scrambledText = Bytes({0xF6, 0x39, 0x47, 0x3E, 0x32, 0x4B, 0x30, 0x3F, 0x30, 0x3C, 0x3D, 0x30, 0xB2, 0xB5, 0x9A,
                                           0x8D, 0x8C, 0x99, 0x99, 0x90, 0x4D, 0x9A, 0x98, 0x9E, 0x96, 0x51, 0x46, 0x46, 0x3A, 0x2B});
  EXPECT_EQ(ScrambleText(text, 0), scrambledText);
  EXPECT_EQ(ScrambleText(scrambledText, 1), text);
}

// Line 9101 of the sample disc's index as stored, keyed by its line number, and the text block it
// points to in the texts file (offset 186805, 7 bytes).
TEST(Scramblers, ARealRecordOfTheSampleDiscDecodes) {
  const std::string stored = Bytes({0x2F, 0x2F, 0x38, 0x30, 0x37, 0x31, 0x1D, 0x2D, 0xF3, 0xED, 0xF8, 0xEB, 0xDD, 0x22,
                                    0x65, 0x61, 0x60, 0x75, 0x61, 0x6D, 0x61, 0x66, 0x6B, 0x75, 0x60, 0x71, 0x6F, 0x6B,
                                    0x69, 0x63, 0x22, 0x5F, 0x67, 0x60, 0x6F, 0x67, 0x6D, 0x5B, 0x6C, 0x1F, 0x66, 0x75,
                                    0x65, 0x6C, 0x6F, 0x6B, 0x69, 0x63, 0x22, 0x2B, 0x30, 0x30, 0x33, 0x23, 0x37});
  EXPECT_EQ(UnscrambleLine(9101, stored), "9101#colorful language#colorfullanguage#γλωσσ.#186805#7");
  std::string plain;
  UnscrambleLineInto(9101, stored, plain);
  EXPECT_EQ(plain, "9101#colorful language#colorfullanguage#γλωσσ.#186805#7");
  const std::string block = Bytes({0xF6, 0x07, 0xFF, 0x0B, 0x02, 0xF6, 0x0D});
  EXPECT_EQ(UnscrambleBlock(186805, block), "βρισιές");
}

TEST(Scramblers, StopAtTheFirstNul) {
  const std::string withNul("ab\0cd", 5);
  EXPECT_EQ(ScrambleText(withNul, 0).size(), 2u);
  EXPECT_EQ(UnscrambleBlock(1, withNul).size(), 2u);
  EXPECT_EQ(UnscrambleLine(1, withNul), UnscrambleLine(1, "ab"));
}

}  // namespace

// The whole file unscrambled at once gives every block as the block's own unscrambling does,
// cut at the same NUL.
TEST(UnscrambleWhole, EveryBlockAsUnscrambleBlockGivesIt) {
  std::string file;
  for (int i = 0; i < 600; ++i) file += static_cast<char>((i * 37 + 11) % 256);  // NULs included
  std::string whole = file;
  UnscrambleWhole(whole);
  for (size_t start = 1; start < file.size(); start += 7)
    for (size_t length : {size_t{0}, size_t{1}, size_t{16}, size_t{40}}) {
      std::string_view block = std::string_view(whole).substr(start - 1, length);
      block = block.substr(0, std::min(block.find('\0'), block.size()));
      EXPECT_EQ(std::string(block), UnscrambleBlock(static_cast<int32_t>(start), file.substr(start - 1, length)))
          << start << "+" << length;
    }
}
