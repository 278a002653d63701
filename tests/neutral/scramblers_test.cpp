// The three scramblers of the dictionary's files and the inverses the producer writes them with.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "WendleLib.h"

namespace {

std::string AllBytesFrom(int first) {
  std::string s;
  for (int c = first; c < 256; ++c) s += static_cast<char>(c);
  return s;
}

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
