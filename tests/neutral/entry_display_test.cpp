// The entry display's plain routines: composing a text from the data files, the exact-match test,
// the list keys, the double-click word pick and the history lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryDisplay.h"
#include "Folders.h"
#include "Scratch.h"
#include "WendleLib.h"

namespace {

// A built-in data file and a user text file in a scratch folder, with the built-in file where
// DataFileName points: the current folder is the scratch folder while the test runs.
class EntryFiles : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = rt::CurrentDir();
    ASSERT_TRUE(rt::SetCurrentDir(scratch_.Dir()));
    ASSERT_TRUE(rt::ForceDirectories("data"));
    builtIn_ = "first text" + std::string("δεύτερο κείμενο\r\nγραμμή 2");
    WriteAll(DataFileName, ScrambleBlock(1, builtIn_));
    user_ = ScrambleText("my own", 0) + ScrambleText("σημείωση\r\nδύο", 0);
    WriteAll("user.tbo", user_);
  }
  void TearDown() override { rt::SetCurrentDir(saved_); }

  Scratch scratch_{"entry_files"};
  std::string saved_, builtIn_, user_;
};

TEST_F(EntryFiles, ComposesByOrigin) {
  // Built-in: the block at offset 11 unscrambled by its file position.
  EXPECT_EQ(ReadEntryText({DataFileName, 11, 26, {}, {}, {}}), "δεύτερο κείμενο\r\nγραμμή 2");
  // The user's own: the category in front when there is one.
  EXPECT_EQ(ReadEntryText({"user.tbo", 1, 6, {}, {}, {}}), "my own");
  EXPECT_EQ(ReadEntryText({"user.tbo", 1, 6, "ΙΑΤΡ", {}, {}}), "ΙΑΤΡ\r\nmy own");
  // Built-in with a supplement: the heading and the supplement under it.
  EXPECT_EQ(ReadEntryText({DataFileName, 1, 10, {}, "user.tbo", {7, 13}}),
            "first text\r\n\r\nΣυμπλήρωση δική σας:\r\nσημείωση\r\nδύο\r\n");
}

TEST_F(EntryFiles, FailuresGiveAnEmptyTextOrLeaveTheSupplementOut) {
  EXPECT_EQ(ReadEntryText({"missing.tbo", 1, 5, {}, {}, {}}), "");
  // A supplement file that cannot be opened: the built-in text alone, without the heading.
  EXPECT_EQ(ReadEntryText({DataFileName, 1, 10, {}, "missing.tbo", {1, 5}}), "first text");
  // A block reaching past the end gives the bytes the file holds.
  EXPECT_EQ(ReadEntryText({"user.tbo", 7, 500, {}, {}, {}}), "σημείωση\r\nδύο");
  EXPECT_EQ(ReadEntryText({"user.tbo", 1000, 5, {}, {}, {}}), "");
}

TEST_F(EntryFiles, LongBlocksAreReadWhole) {
  std::string longText(40000, 'x');
  longText += "end";
  WriteAll("long.tbo", ScrambleText(longText, 0));
  EXPECT_EQ(ReadEntryText({"long.tbo", 1, static_cast<int32_t>(longText.size()), {}, {}, {}}), longText);
}

TEST(TypedTextMatchesKey, Table) {
  struct Case {
    const char* typed;
    const char* key;
    Language language;
    bool match;
  };
  const Case cases[] = {
      {"  Cat ", "cat", Language::English, true},
      {"CAT", "Cat", Language::English, true},
      {"ice cream", "icecream", Language::English, false},  // inside blanks must be in the key too
      {"ice-cream", "ice-cream", Language::English, true},
      {"Άνθρωπος", "ανθρωπος", Language::Greek, true},
      {"άν θρω-πος", "ανθρωπος", Language::Greek, true},
      {"12 λόγος", "λογος", Language::Greek, true},
      {"λόγο", "λογος", Language::Greek, false},
      // Final sigma and sigma, the upsilons with and without dialytika, are one letter.
      {"ΛΌΡΔΟΣ", "λορδος", Language::Greek, true},
      {"λορδοσ", "λορδος", Language::Greek, true},
      {"ΠΡΟΫΠΟΘΕΣΗ", "προυποθεση", Language::Greek, true},
      {"προϋποθεση", "προΫποθεση", Language::Greek, true},
      {"ΛΟΡΔΟ", "λορδος", Language::Greek, false},
  };
  for (const Case& c : cases) EXPECT_EQ(TypedTextMatchesKey(c.typed, c.key, c.language), c.match) << c.typed;
}

TEST(ListKeySelection, Table) {
  struct Case {
    uint16_t key;
    int32_t selection, count, page, expected;
  };
  const Case cases[] = {
      {40, 0, 5, 3, 1}, {40, 4, 5, 3, -1}, {40, -1, 5, 3, 0},  // Down
      {38, 2, 5, 3, 1}, {38, 0, 5, 3, -1}, {38, -1, 5, 3, -1},  // Up
      {33, 10, 20, 3, 7}, {33, 3, 20, 3, 0}, {33, 0, 20, 3, -1},  // Page Up
      {34, 0, 20, 3, 3}, {34, 18, 20, 3, 19}, {34, 19, 20, 3, -1},  // Page Down
      {34, -1, 20, 3, 2}, {34, -1, 2, 3, 1},   // nothing selected: page - 1, or the last item
      {40, -1, 0, 3, -1}, {34, -1, 0, 3, -1},  // an empty list ignores the keys
      {13, 0, 5, 3, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ListKeySelection(c.key, c.selection, c.count, c.page), c.expected)
        << c.key << " " << c.selection << " " << c.count;
}

TEST(PickWord, Table) {
  const std::pair<const char*, const char*> cases[] = {
      {"(άνθρωπος),", "άνθρωπος"}, {"well-known", "well-known"}, {"προϊόν", "προ"},
      {"123 !?", ""}, {"", ""}, {"'word'", "word"}, {"Αθήνα2004", "Αθήνα"}, {" -x", "-x"},
  };
  for (const auto& [selection, word] : cases) EXPECT_EQ(PickWord(selection), word) << selection;
}

TEST(History, RecordsEachPositionOnceNewestFirstAndKeepsFifteen) {
  History back(BackHistoryLimit);
  back.Record({"cat", 10});
  back.Record({"dog", 11});
  back.Record({"cat", 10});  // the same position again moves to the front
  ASSERT_EQ(back.Items().size(), 2u);
  EXPECT_EQ(back.Front().Caption, "cat");
  back.Record({"γάτα", 11});  // another language, the same position: the same history entry
  ASSERT_EQ(back.Items().size(), 2u);
  EXPECT_EQ(back.Items()[1].Caption, "cat");
  for (int i = 0; i < 20; ++i) back.Record({"w" + std::to_string(i), 100 + i});
  EXPECT_EQ(back.Items().size(), 15u);
  EXPECT_EQ(back.Front().Caption, "w19");
  EXPECT_EQ(back.Items().back().Caption, "w5");
  History forward;
  for (int i = 0; i < 30; ++i) forward.PushFront({"f", i});
  EXPECT_EQ(forward.Items().size(), 30u);  // no limit of its own
}

}  // namespace
