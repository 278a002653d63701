// The full-text scan over a small fixture: built-in texts scrambled by file position, user texts
// and supplements scrambled as the user files are, records of every origin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FullText.h"
#include "WendleLib.h"

namespace {

constexpr Language En = Language::English, Gr = Language::Greek;

// Texts laid out as the data files hold them, and an index whose records point into them.
class Fixture {
 public:
  Fixture() : index_(IndexSlots) {}

  // A built-in entry (origin 'L', or 'A' with a supplement added after it).
  Fixture& Builtin(const std::string& headword, const std::string& text) {
    Record(headword, 'L', Append(builtin_, ScrambleBlock(Offset(builtin_), text)), text.size());
    return *this;
  }
  Fixture& Supplemented(const std::string& headword, const std::string& text, const std::string& supplement) {
    Builtin(headword, text);
    IndexRecord& r = index_[static_cast<size_t>(last_)];
    r.Origin = 'A';
    r.SupplementIndex = static_cast<int32_t>(supplements_.size());
    supplements_.push_back({Append(user_, ScrambleText(supplement, 0)), static_cast<int32_t>(supplement.size())});
    return *this;
  }
  Fixture& Own(const std::string& headword, const std::string& text) {
    Record(headword, 'C', Append(user_, ScrambleText(text, 0)), text.size());
    return *this;
  }
  IndexRecord& Last() { return index_[static_cast<size_t>(last_)]; }

  std::vector<std::string> Search(const std::string& query, Language language, bool withUser = true,
                                  bool* completed = nullptr) const {
    EntryListing hits;
    const bool done = SearchTexts(index_, {PrepareBuiltinTexts(builtin_, language), withUser ? &user_ : nullptr},
                                  supplements_, FoldForFullText(query, language), language, hits);
    if (completed) *completed = done;
    return hits.Items;
  }

  Index index_;
  std::string builtin_, user_;
  SupplementList supplements_;

 private:
  static int32_t Offset(const std::string& file) { return static_cast<int32_t>(file.size()) + 1; }
  static int32_t Append(std::string& file, const std::string& bytes) {
    const int32_t at = Offset(file);
    file += bytes;
    return at;
  }
  void Record(const std::string& headword, char origin, int32_t offset, size_t length) {
    IndexRecord& r = index_[static_cast<size_t>(++last_)];
    r = {};
    r.Number = static_cast<uint16_t>(last_);
    r.Headword.Assign(headword);
    r.Origin = origin;
    r.Offset = offset;
    r.Length = static_cast<uint16_t>(length);
  }
  int32_t last_ = 0;
};

using Items = std::vector<std::string>;

Fixture Sample() {
  Fixture f;
  f.Builtin("house", "ουσ. σπίτι, οικία")
      .Builtin("home", "ουσ. Σπίτι μου, the place where one lives")
      .Builtin("hospital", "ουσ. νοσοκομείο (not a house)")
      .Supplemented("roof", "ουσ. στέγη", "πάνω από το σπίτι")
      .Supplemented("wall", "ουσ. τοίχος of the house", "δική μου σημείωση")
      .Own("greenhouse", "θερμοκήπιο, glass house ")
      .Own("shed", "αποθήκη")
      .Builtin("σπιτάκι", "little house")
      .Builtin("σπίτι", "house, home");
  return f;
}

TEST(FullText, FindsWholeWordsByTheQuerysLanguage) {
  const Fixture f = Sample();
  struct Case {
    const char* query;
    Language language;
    Items hits;
  };
  const Case cases[] = {
      // Greek: accents and capitals folded on both sides; a supplement alone is enough.
      {"σπίτι", Gr, {"house", "home", "roof"}},
      {"ΣΠΊΤΙ", Gr, {"house", "home", "roof"}},
      {"  σπιτι ", Gr, {"house", "home", "roof"}},  // trimmed at both ends
      // English: only A-Z folded; a user entry carries its mark; built-in and own texts alike.
      {"House", En, {"hospital", "wall", "greenhouse *", "σπιτάκι", "σπίτι"}},
      {"glass house", En, {"greenhouse *"}},  // a phrase
      // A trailing blank matches the blank after a user text, never the end of a built-in text.
      {"house ", En, {"greenhouse *"}},
      {"home", En, {"σπίτι"}},
      {"place where", En, {"home"}},
      {"σημείωση", Gr, {"wall"}},
      // A capital sigma meets the final one.
      {"ΤΟΊΧΟΣ", Gr, {"wall"}},
      {"hous", En, {}},   // joined to a letter: no whole word
      {"", En, {}},
      {"   ", Gr, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(f.Search(c.query, c.language), c.hits) << c.query;
  // Greek letters are not folded in an English search.
  EXPECT_EQ(f.Search("Σπίτι μου", En), Items{"home"});
  EXPECT_EQ(f.Search("σπίτι μου", En), Items{});
}

// Every occurrence is examined until one stands alone: a word first met inside a longer one is a
// hit when it stands alone later. Each text is tested as a built-in text and as an own entry's.
TEST(FullText, AWholeWordAfterAPartWordIsAHit) {
  struct Case {
    const char* text;
    const char* query;
    Language language;
    bool hit;
  };
  const Case cases[] = {
      {"greenhouse, a house", "house", En, true},
      {"houses and houseboats; House", "house", En, true},  // at the very end, in capitals
      {"house of greenhouses", "house", En, true},          // at the very start
      {"greenhouses, housework", "house", En, false},       // only part-words
      {"καλός καλό", "καλό", Gr, true},                     // ς joins the first one
      {"ΚΑΛΟΎΣ, Καλό!", "καλο", Gr, true},                  // accents and capitals folded
      {"καλός, καλόγερος", "καλό", Gr, false},
      // Final sigma is the sigma: "ους" stands for the query "ουσ", "ουσία" holds it as a part.
      {"ουσία, ους", "ουσ", Gr, true},
      {"τοιχοστάσιο, τοίχος", "ΤΟΊΧΟΣ", Gr, true},
      {"ουσιαστικός", "ουσ", Gr, false},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Builtin("built-in", c.text).Own("own", c.text);
    EXPECT_EQ(f.Search(c.query, c.language), c.hit ? (Items{"built-in", "own *"}) : Items{}) << c.text;
  }
}

TEST(FullText, WithoutTheUserFileOwnEntriesAreNoHitsAndSupplementsAreNotRead) {
  const Fixture f = Sample();
  EXPECT_EQ(f.Search("glass", En, false), Items{});
  EXPECT_EQ(f.Search("σπίτι", Gr, false), (Items{"house", "home"}));
  EXPECT_EQ(f.Search("house", En, false), (Items{"hospital", "wall", "σπιτάκι", "σπίτι"}));
}

TEST(FullText, LongTextsAreCutAndBlocksPastTheEndGiveWhatTheFileHolds) {
  Fixture f;
  std::string longText(FullTextBlockLimit - 5, 'x');
  f.Builtin("early", longText + " word").Builtin("late", longText + " more word");
  EXPECT_EQ(f.Search("word", En), Items{"early"});  // the second word lies past 12500 bytes
  // A length that reaches past the end of the file: the bytes there are tested.
  f.Builtin("end", "the last word");
  f.Last().Length = 60000;
  EXPECT_EQ(f.Search("last", En), Items{"end"});
  // A block that starts past the end holds nothing.
  f.Builtin("beyond", "word");
  f.Last().Offset = 1 << 20;
  EXPECT_EQ(f.Search("last", En), Items{"end"});
}

TEST(FullText, ARecordWithoutItsTextEndsTheScanThere) {
  Fixture f = Sample();
  bool completed = true;
  f.index_[4].SupplementIndex = 99;  // "roof": a supplement the list does not hold
  EXPECT_EQ(f.Search("house", En, true, &completed), (Items{"hospital"}));
  EXPECT_FALSE(completed);
  // Without the user file the supplement is not needed.
  EXPECT_EQ(f.Search("house", En, false, &completed), (Items{"hospital", "wall", "σπιτάκι", "σπίτι"}));
  EXPECT_TRUE(completed);
  f = Sample();
  f.index_[2].Offset = 0;  // an offset before the start of the file
  EXPECT_EQ(f.Search("σπίτι", Gr, true, &completed), (Items{"house"}));
  EXPECT_FALSE(completed);
}

TEST(FullText, StopsAtTheHitLimitAndAtTheEndOfTheIndex) {
  Fixture f;
  for (size_t i = 0; i < FullTextHitLimit + 5; ++i) f.Builtin("w" + std::to_string(i), "a word");
  EntryListing hits;
  SearchTexts(f.index_, {PrepareBuiltinTexts(f.builtin_, En), nullptr}, f.supplements_, "word", En, hits);
  EXPECT_EQ(hits.Items.size(), FullTextHitLimit);
  // The limit counts both scans: a listing already full examines nothing.
  EntryListing full = hits;
  SearchTexts(f.index_, {PrepareBuiltinTexts(f.builtin_, En), nullptr}, f.supplements_, "word", En, full);
  EXPECT_EQ(full.Items.size(), FullTextHitLimit);
  // Positions are the records' index positions, the last record of the index included.
  EXPECT_EQ(hits.Positions.front(), 1);
  EXPECT_EQ(hits.Positions.back(), static_cast<int32_t>(FullTextHitLimit));
}

}  // namespace

TEST(FullText, OnlyTheBytesThatBuiltInRecordsReachAreNeeded) {
  Fixture f = Sample();
  const Index none(IndexSlots);
  // The sample's last built-in block ends the file; the user's own texts lie in another file.
  EXPECT_EQ(BuiltinTextsNeeded(f.index_, none), static_cast<int64_t>(f.builtin_.size()));
  EXPECT_EQ(BuiltinTextsNeeded(none, f.index_), static_cast<int64_t>(f.builtin_.size()));
  EXPECT_EQ(BuiltinTextsNeeded(none, none), 0);

  // A file padded far past its last text gives the same hits from the part that is needed.
  const Items whole = f.Search("house", En);
  const std::string texts = f.builtin_;
  f.builtin_ += std::string(200000, 'x');
  EXPECT_EQ(f.Search("house", En), whole);
  f.builtin_.resize(static_cast<size_t>(BuiltinTextsNeeded(f.index_, none)));
  EXPECT_EQ(f.builtin_, texts);
  EXPECT_EQ(f.Search("house", En), whole);

  // A block is tested only as far as the block limit; an offset before the file reaches nothing.
  f.Builtin("long", std::string(FullTextBlockLimit + 500, 'a'));
  const int64_t longEnd = f.Last().Offset - 1 + FullTextBlockLimit;
  EXPECT_EQ(BuiltinTextsNeeded(f.index_, none), longEnd);
  f.Last().Offset = 0;
  EXPECT_EQ(BuiltinTextsNeeded(f.index_, none), static_cast<int64_t>(texts.size()));
}
