// The writers of the user's files, read back through the index load: where each change puts its
// line, the columns of the lines written, refusals that write nothing, and what is left on disk
// when the file layer fails or the program stops at any one of its operations.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "Files.h"
#include "Folders.h"
#include "MainData.h"
#include "Scratch.h"
#include "UserFiles.h"
#include "WendleLib.h"

using namespace userfiles;

namespace {

// A small disc: three English built-in entries (1 apple, 2 banana, 3 cherry) and one Greek one
// (1 μήλο), with the user's files beside them.
class Disc {
 public:
  explicit Disc(const std::string& name) : dir_(name) {
    const std::vector<std::string> english = {"1#apple#apple##1#5", "2#banana#banana##6#5", "3#cherry#cherry##11#5"};
    const std::vector<std::string> greek = {"1#μήλο#μηλο##1#5"};
    std::string bytes;
    for (const auto* section : {&english, &greek})
      for (size_t i = 0; i < section->size(); ++i)
        bytes += ScrambleLine(static_cast<int32_t>(i + 1), (*section)[i]) + "\r\n";
    WriteAll(dir_.Path("builtin.tbo"), bytes);
    paths = {{dir_.Path("VelmorIC.tbo"), dir_.Path("VelmorC.tbo")},
             {dir_.Path("VelmorHIC.tbo"), dir_.Path("VelmorHC.tbo")},
             dir_.Path("tempi.tbo"), dir_.Path("templex.tbo"), dir_.Path(MarkerFileName)};
    Load();
  }

  void Load() {
    supplements_.clear();
    LoadIndexesFrom({dir_.Path("builtin.tbo"), paths.English.Index, paths.Greek.Index, 3}, supplements_);
  }

  // Each record of a language in index order: number, headword, origin, and the user's text.
  std::vector<std::string> Records(Language language) const {
    const std::vector<IndexRecord>& index = IndexOf(language);
    const std::string texts = TextFileOf(paths, language);  // as the entry display reads them
    const std::string data = rt::FileExists(texts) ? ReadAll(texts) : "";
    auto text = [&](int32_t offset, int32_t length) {
      if (offset < 1 || static_cast<size_t>(offset - 1 + length) > data.size()) return std::string("<outside>");
      return ScrambleText(data.substr(static_cast<size_t>(offset - 1), static_cast<size_t>(length)), 1);
    };
    std::vector<std::string> out;
    for (int32_t p = 1; index[p].Number != 0; ++p) {
      const IndexRecord& r = index[p];
      std::string s = std::to_string(r.Number) + " " + r.Headword.Str() + " " + r.Origin;
      if (r.Origin == 'C') s += " [" + r.Category.Str() + "] " + text(r.Offset, r.Length);
      if (r.Origin == 'A') {
        const Supplement& sup = supplements_[static_cast<size_t>(r.SupplementIndex)];
        s += " +" + text(sup.Offset, sup.Length);
      }
      out.push_back(s);
    }
    return out;
  }

  // The plain lines of a language's user index file.
  std::vector<std::string> Lines(Language language) const {
    std::vector<std::string> out;
    rt::TextFile f = rt::TextFile::OpenRead(paths.Of(language).Index);
    while (!f.Eof()) out.push_back(ScrambleText(f.ReadLine(), 1));
    return out;
  }

  // The whole state of the user's files, for comparisons before and after a change.
  std::string Snapshot() {
    Load();
    std::string s;
    for (Language l : {Language::English, Language::Greek})
      for (const std::string& r : Records(l)) s += r + "\n";
    return s;
  }

  Outcome Insert(const std::string& headword, const std::string& text, const std::string& code = "",
                 FileLayer& files = RealFiles()) {
    const size_t first = headword.find_first_not_of(' ');
    const bool greek = first != std::string::npos && static_cast<unsigned char>(headword[first]) >= 0xC0;
    const Language l = greek ? Language::Greek : Language::English;
    const Outcome o = InsertEntry(paths, l, IndexOf(l), {headword, text, code}, files);
    Load();
    return o;
  }

  UserPaths paths;

 private:
  Scratch dir_;
  SupplementList supplements_;
};

using Records = std::vector<std::string>;

TEST(UserFilesInsert, EachEntryGoesAfterItsPredecessorWithItsOwnNumberAndText) {
  Disc d("insert");
  // The first entry creates both files: offset 1, its text at the start.
  ASSERT_EQ(d.Insert("  banana split \t", "ice\r\ncream", "COOK"), Outcome::Stored);
  EXPECT_EQ(d.Lines(Language::English),
            Records({"0000200004banana split" + std::string(68, ' ') + "0000000100010COOK"}));
  EXPECT_EQ(ReadAll(d.paths.English.Data), ScrambleText("ice\r\ncream", 0));
  // Equal key: after the entry with that key; a user predecessor: right after its line, with its
  // anchor; smaller than every key: anchor 0 and first; a control character kept as a blank.
  ASSERT_EQ(d.Insert("Banana Split", "second"), Outcome::Stored);
  ASSERT_EQ(d.Insert("aardvark", "first\tone"), Outcome::Stored);
  ASSERT_EQ(d.Insert("cherry", "after the built-in"), Outcome::Stored);
  ASSERT_EQ(d.Insert("μήλα", "greek"), Outcome::Stored);
  EXPECT_EQ(d.Records(Language::English),
            Records({"6 aardvark C [] first one", "1 apple L", "2 banana L", "4 banana split C [COOK] ice\r\ncream",
                     "5 Banana Split C [] second", "3 cherry L", "7 cherry C [] after the built-in"}));
  EXPECT_EQ(d.Records(Language::Greek), Records({"2 μήλα C [] greek", "1 μήλο L"}));
  const Records lines = d.Lines(Language::English);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 10), "0000000006");
  EXPECT_EQ(lines[2].substr(0, 10), "0000200005");
  EXPECT_EQ(lines[2].size(), 103u);  // no code: the line ends with the length
  EXPECT_EQ(lines[3].substr(90, 13), "0000002600018");  // 1 + 9 + 10 + 6
}

TEST(UserFilesInsert, RefusedChangesWriteNothing) {
  Disc d("refused");
  ASSERT_EQ(d.Insert("kept", "text"), Outcome::Stored);
  const std::string before = ReadAll(d.paths.English.Index) + ReadAll(d.paths.English.Data);
  struct Case {
    std::string headword, text;
    Outcome expected;
  } cases[] = {
      {"", "x", Outcome::Unchanged},
      {" \t ", "x", Outcome::Unchanged},
      {std::string(81, 'w'), "x", Outcome::TooLong},
      {"long", std::string(MaxTextLength + 1, 'x'), Outcome::TooLong},
  };
  for (const Case& c : cases) EXPECT_EQ(d.Insert(c.headword, c.text), c.expected) << c.headword.size();
  // A number that would pass 65535.
  IndexOf(Language::English)[2].Number = 0xFFFF;
  EXPECT_EQ(InsertEntry(d.paths, Language::English, IndexOf(Language::English), {"zebra", "x", ""}), Outcome::Full);
  EXPECT_EQ(ReadAll(d.paths.English.Index) + ReadAll(d.paths.English.Data), before);
}

// A plain index line in its columns.
std::string IndexLine(int anchor, int own, const std::string& headword, int offset, int length) {
  char line[128];
  std::snprintf(line, sizeof line, "%05d%05d%-80s%08d%05d", anchor, own, headword.c_str(), offset, length);
  return line;
}

// Files that do not read as their format says, and files whose lines the load would not all
// merge (it would leave out the line and every later one, and a rewrite would lose or hide more):
// every change is refused and both files stay byte for byte.
TEST(UserFilesDamage, EveryChangeIsRefusedAndTheFilesKept) {
  const std::string kept = IndexLine(3, 4, "kept", 1, 4);  // as the first insert writes it
  auto index = [](const Disc& d, std::vector<std::string> lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += ScrambleText(l, 0) + "\r\n";
    WriteAll(d.paths.English.Index, bytes);
    WriteAll(d.paths.English.Data, ScrambleText("textmore", 0));
  };
  const struct Case {
    const char* name;
    std::function<void(Disc&)> damage;
  } cases[] = {
      {"bad number", [](Disc& d) { WriteAll(d.paths.English.Index, ScrambleText("00002x0004" + std::string(80, ' ') + "0000000100004", 0) + "\r\n"); }},
      {"short line", [](Disc& d) { WriteAll(d.paths.English.Index, ScrambleText("0000200004kept", 0) + "\r\n"); }},
      {"short text", [](Disc& d) { WriteAll(d.paths.English.Data, ScrambleText("te", 0)); }},
      {"offset elsewhere", [](Disc& d) { WriteAll(d.paths.English.Index, ScrambleText("0000200004kept" + std::string(76, ' ') + "0000000200002", 0) + "\r\n"); }},
      {"anchor past the built-in entries", [&](Disc& d) { index(d, {kept, IndexLine(60000, 5, "hidden", 5, 4)}); }},
      {"only line anchored past them", [&](Disc& d) { index(d, {IndexLine(60000, 5, "hidden", 1, 4)}); }},
      {"anchor 0 after a higher anchor", [&](Disc& d) { index(d, {kept, IndexLine(0, 5, "zero", 5, 4)}); }},
      {"anchors out of order", [&](Disc& d) { index(d, {kept, IndexLine(2, 5, "back", 5, 4)}); }},
      {"supplement out of order", [&](Disc& d) { index(d, {kept, IndexLine(1, 1, "", 5, 4)}); }},
  };
  const struct Change {
    const char* name;
    std::function<Outcome(Disc&)> run;
  } changes[] = {
      {"insert", [](Disc& d) { return d.Insert("zebra", "new"); }},
      {"change", [](Disc& d) { return ChangeEntry(d.paths, Language::English, IndexOf(Language::English), 4, {"date", "changed", ""}); }},
      {"supplement", [](Disc& d) { return SaveSupplement(d.paths, Language::English, IndexOf(Language::English), 1, 'L', "mine"); }},
      {"delete", [](Disc& d) { return DeleteEntry(d.paths, Language::English, IndexOf(Language::English), 4); }},
  };
  for (const Case& c : cases) {
    Disc d("damaged");
    ASSERT_EQ(d.Insert("kept", "text"), Outcome::Stored);
    ASSERT_EQ(d.Lines(Language::English), Records({kept}));
    c.damage(d);
    const std::string before = ReadAll(d.paths.English.Index) + ReadAll(d.paths.English.Data);
    for (const Change& change : changes) {
      EXPECT_EQ(change.run(d), Outcome::Damaged) << c.name << ", " << change.name;
      EXPECT_EQ(ReadAll(d.paths.English.Index) + ReadAll(d.paths.English.Data), before) << c.name << ", " << change.name;
    }
  }
}

TEST(UserFilesChange, ChangedEntryTakesTheNewPlaceAndANewNumber) {
  Disc d("change");
  ASSERT_EQ(d.Insert("apricot", "one"), Outcome::Stored);   // 4
  ASSERT_EQ(d.Insert("cranberry", "two"), Outcome::Stored); // 5
  ASSERT_EQ(ChangeEntry(d.paths, Language::English, IndexOf(Language::English), 4, {"blueberry", "ONE", "BOT"}),
            Outcome::Stored);
  d.Load();
  EXPECT_EQ(d.Records(Language::English),
            Records({"1 apple L", "2 banana L", "6 blueberry C [BOT] ONE", "3 cherry L", "5 cranberry C [] two"}));
}

TEST(UserFilesSupplement, CreatedReplacedEmptiedAndRemoved) {
  Disc d("supplement");
  ASSERT_EQ(d.Insert("banana split", "user"), Outcome::Stored);  // anchored to 2
  ASSERT_EQ(SaveSupplement(d.paths, Language::English, IndexOf(Language::English), 2, 'L', "mine"), Outcome::Stored);
  ASSERT_EQ(SaveSupplement(d.paths, Language::English, IndexOf(Language::English), 3, 'L', ""), Outcome::Stored);
  d.Load();
  EXPECT_EQ(d.Records(Language::English),
            Records({"1 apple L", "2 banana A +mine", "4 banana split C [] user", "3 cherry A +"}));
  ASSERT_EQ(SaveSupplement(d.paths, Language::English, IndexOf(Language::English), 2, 'A', "longer text"), Outcome::Stored);
  d.Load();
  EXPECT_EQ(d.Records(Language::English)[1], "2 banana A +longer text");
  EXPECT_EQ(d.Records(Language::English)[2], "4 banana split C [] user");
  ASSERT_EQ(SaveSupplement(d.paths, Language::English, IndexOf(Language::English), 2, 'A', ""), Outcome::Stored);
  d.Load();
  EXPECT_EQ(d.Records(Language::English),
            Records({"1 apple L", "2 banana L", "4 banana split C [] user", "3 cherry A +"}));
  EXPECT_EQ(SaveSupplement(d.paths, Language::English, IndexOf(Language::English), 1, 'A', "none there"), Outcome::Unchanged);
}

TEST(UserFilesDelete, OnlyEntryLeavesEmptyFilesThatTheNextInsertUses) {
  Disc d("delete");
  EXPECT_EQ(DeleteEntry(d.paths, Language::Greek, IndexOf(Language::Greek), 2), Outcome::Unchanged);  // no files yet
  ASSERT_EQ(d.Insert("μήλα", "greek"), Outcome::Stored);
  ASSERT_EQ(d.Insert("zebra", "english"), Outcome::Stored);
  ASSERT_EQ(DeleteEntry(d.paths, Language::Greek, IndexOf(Language::Greek), 2), Outcome::Stored);
  EXPECT_EQ(ReadAll(d.paths.Greek.Index), "");
  EXPECT_EQ(ReadAll(d.paths.Greek.Data), "");
  EXPECT_EQ(DeleteEntry(d.paths, Language::Greek, IndexOf(Language::Greek), 2), Outcome::Unchanged);
  d.Load();
  ASSERT_EQ(d.Insert("ωμέγα", "again"), Outcome::Stored);
  EXPECT_EQ(d.Records(Language::Greek), Records({"1 μήλο L", "2 ωμέγα C [] again"}));
  EXPECT_EQ(d.Records(Language::English).back(), "4 zebra C [] english");
}

// Fails (an I/O error) or stops the program (an exception nothing catches) at operation `at`.
struct Stopped {};
class FaultyFiles : public FileLayer {
 public:
  FaultyFiles(int at, bool stop) : at_(at), stop_(stop) {}
  void Operation() override {
    if (++count_ != at_) return;
    if (stop_) throw Stopped();
    throw rt::IoError("injected failure", std::to_string(at_));
  }
  bool Hit() const { return count_ >= at_; }

 private:
  int at_, count_ = 0;
  bool stop_;
};

// Every move onto one file fails (a text file held open by another program, say), in the change
// and in the finishing of its replacement.
class LockedFile : public FileLayer {
 public:
  explicit LockedFile(std::string path) : path_(std::move(path)) {}
  bool Replace(const std::string& from, const std::string& to) override {
    return to != path_ && FileLayer::Replace(from, to);
  }

 private:
  std::string path_;
};

TEST(UserFilesCrashSafety, TextsOfAnIndexMovedAloneAreReadFromTheTemporaryFile) {
  Disc d("halfmoved");
  ASSERT_EQ(d.Insert("apricot", "old text"), Outcome::Stored);
  ASSERT_EQ(d.Insert("μπανάνα", "ελληνικό"), Outcome::Stored);
  LockedFile locked(d.paths.English.Data);
  ASSERT_EQ(d.Insert("blueberry", "new text", "", locked), Outcome::Failed);
  EXPECT_FALSE(FinishReplacement(d.paths, locked));  // the next start cannot finish it either
  d.Load();
  const Records moved = {"1 apple L", "4 apricot C [] old text", "2 banana L", "5 blueberry C [] new text", "3 cherry L"};
  EXPECT_EQ(d.Records(Language::English), moved) << "the new index is read with the new texts";
  EXPECT_EQ(TextFileOf(d.paths, Language::English), d.paths.TempData);
  EXPECT_EQ(TextFileOf(d.paths, Language::Greek), d.paths.Greek.Data) << "the other language is not involved";
  EXPECT_EQ(d.Records(Language::Greek), (Records{"1 μήλο L", "2 μπανάνα C [] ελληνικό"}));
  // While it is pending no other change is made; once the file is free the replacement finishes.
  EXPECT_EQ(d.Insert("cranberry", "refused", "", locked), Outcome::Failed);
  ASSERT_TRUE(FinishReplacement(d.paths));
  EXPECT_EQ(TextFileOf(d.paths, Language::English), d.paths.English.Data);
  d.Load();
  EXPECT_EQ(d.Records(Language::English), moved);
}

TEST(UserFilesCrashSafety, EveryOperationFailingOrStoppingLeavesTheOldOrTheNewPair) {
  Disc d("crash");
  ASSERT_EQ(d.Insert("apricot", "one\r\ntwo"), Outcome::Stored);  // 4
  ASSERT_EQ(d.Insert("cranberry", "three"), Outcome::Stored);     // 5
  ASSERT_EQ(SaveSupplement(d.paths, Language::English, IndexOf(Language::English), 2, 'L', "four"), Outcome::Stored);
  const std::string index = ReadAll(d.paths.English.Index), data = ReadAll(d.paths.English.Data);
  auto restore = [&] {
    WriteAll(d.paths.English.Index, index);
    WriteAll(d.paths.English.Data, data);
    for (const std::string& p : {d.paths.TempIndex, d.paths.TempData, d.paths.Marker}) rt::RemoveFile(p);
    d.Load();
  };
  const struct Case {
    const char* name;
    std::function<Outcome(Disc&, FileLayer&)> change;
  } cases[] = {
      {"insert", [](Disc& x, FileLayer& f) { return InsertEntry(x.paths, Language::English, IndexOf(Language::English), {"blueberry", "new", "BOT"}, f); }},
      {"change", [](Disc& x, FileLayer& f) { return ChangeEntry(x.paths, Language::English, IndexOf(Language::English), 4, {"date", "changed", ""}, f); }},
      {"delete", [](Disc& x, FileLayer&f) { return DeleteEntry(x.paths, Language::English, IndexOf(Language::English), 4, f); }},
      {"supplement", [](Disc& x, FileLayer& f) { return SaveSupplement(x.paths, Language::English, IndexOf(Language::English), 2, 'A', "five", f); }},
  };
  for (const Case& c : cases) {
    restore();
    const std::string before = d.Snapshot();
    ASSERT_EQ(c.change(d, RealFiles()), Outcome::Stored) << c.name;
    const std::string after = d.Snapshot();
    ASSERT_NE(before, after);
    for (bool stop : {false, true}) {
      for (int k = 1;; ++k) {
        restore();
        FaultyFiles faulty(k, stop);
        Outcome outcome = Outcome::Failed;
        try {
          outcome = c.change(d, faulty);
        } catch (const Stopped&) {
        }
        if (!faulty.Hit()) break;  // every operation has had its turn
        ASSERT_TRUE(FinishReplacement(d.paths)) << c.name << " k=" << k;  // the next read
        const std::string now = d.Snapshot();
        EXPECT_TRUE(now == before || now == after) << c.name << (stop ? " stopped" : " failed") << " at " << k << "\n" << now;
        if (outcome == Outcome::Stored) {
          EXPECT_EQ(now, after) << c.name << " k=" << k;
        } else if (!stop) {
          EXPECT_NE(outcome, Outcome::Unchanged) << c.name << " k=" << k;  // a failure is never a success
        }
        if (now == after) continue;
        // The files take the change afterwards.
        ASSERT_EQ(c.change(d, RealFiles()), Outcome::Stored) << c.name << " k=" << k;
        EXPECT_EQ(d.Snapshot(), after) << c.name << " k=" << k;
      }
    }
  }
}

}  // namespace
