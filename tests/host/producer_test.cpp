// The producer of the built-in files: what it refuses, and that a refusal writes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "Cp1253.h"
#include "Folders.h"
#include "MainData.h"
#include "Producer.h"
#include "Scratch.h"
#include "Synthetic.h"
#include "WendleLib.h"

namespace {

SourceEntry Entry(const std::string& headword, std::vector<std::string> codes = {}, std::string text = "t") {
  return {headword, std::move(codes), std::move(text), "test"};
}

// The message of the refusal, or "" when the lists were taken.
std::string Refusal(const SourceLists& s) {
  try {
    BuildDataFiles(s);
    return "";
  } catch (const ProduceError& e) {
    return e.what();
  }
}

TEST(Producer, TakesTheFullSizeListsInAnyOrder) {
  SourceLists s = SyntheticSources();
  std::swap(s.English[0], s.English[s.English.size() / 2]);
  EXPECT_EQ(Refusal(s), "");
}

TEST(Producer, RefusesWhatDoesNotFitAndNamesTheEntry) {
  struct Case {
    const char* name;
    std::function<void(SourceLists&)> change;
    std::string says;  // part of the message
  };
  const auto dropEnglish = [](SourceLists& s, char letter) {
    for (auto it = s.English.begin(); it != s.English.end(); ++it)
      if ((it->Headword[0] | 0x20) == letter) return void(s.English.erase(it));
  };
  const Case cases[] = {
      {"a letter with one too many", [](SourceLists& s) { s.English.push_back(Entry("kzzzzz")); },
       "English letter k: 249 entries, its group holds 248; the first beyond it is \"kzzzzz\""},
      {"a letter with one too few", [&](SourceLists& s) { dropEnglish(s, 'q'); },
       "English letter q: 251 entries, its group needs 252"},
      {"an empty key", [](SourceLists& s) { s.English.push_back(Entry("12 (-)")); }, "\"12 (-)\" (test): its search key is empty"},
      {"a key outside the letter table", [](SourceLists& s) { s.English.push_back(Entry("_under")); }, "\"_under\" (test): its search key begins with no letter"},
      {"a Greek key beginning with final sigma", [](SourceLists& s) { s.Greek.push_back(Entry("\xF2\xE1")); }, "begins with no letter"},
      {"a Latin word in the Greek list", [](SourceLists& s) { s.Greek.push_back(Entry("latin")); }, "\"latin\" (test): its search key is empty"},
      {"a text beyond the length field", [](SourceLists& s) { s.English.push_back(Entry("big", {}, std::string(65536, 'x'))); },
       "\"big\" (test): text of 65536 bytes"},
      {"a control character in the text", [](SourceLists& s) { s.English.push_back(Entry("tab", {}, "a\tb")); }, "\"tab\" (test): control character"},
      {"a code that is no subject field", [](SourceLists& s) { s.English.push_back(Entry("coded", {SyntheticAbbreviationCode(200)})); },
       "\"coded\" (test): \"g200\" is no subject field"},
      {"a code given twice", [](SourceLists& s) { s.English.push_back(Entry("twice", {"f001", "f001"})); }, "\"twice\" (test): subject field given twice"},
      {"a \"#\" in the headword", [](SourceLists& s) { s.English.push_back(Entry("a#b")); }, "\"a#b\" (test): \"#\" in the headword"},
      {"a blank after the headword", [](SourceLists& s) { s.English.push_back(Entry("ab ")); }, "blanks around"},
      {"a headword of 58 characters", [](SourceLists& s) { s.English.push_back(Entry(std::string(58, 'h'))); }, "longer than 57"},
      {"a key of 43 characters", [](SourceLists& s) { s.English.push_back(Entry(std::string(43, 'h'))); }, "search key longer than 42"},
      {"more multi-category rows than the Greek table holds",
       [](SourceLists& s) {
         for (size_t i = 1; i < s.Greek.size() && i < 200; i += 1) s.Greek[i].Codes = {"f001", "f002"};
       },
       "more than 205 rows in the multi-category table"},
      {"an abbreviation row too few", [](SourceLists& s) { s.Abbreviations.pop_back(); }, "has 235 rows; it must have 236"},
      {"201 subject fields", [](SourceLists& s) {
         for (int i = 150; i < 201; ++i) s.Abbreviations[i].SubjectField = true;
       }, "flags 201 subject fields"},
      {"a code of 11 characters", [](SourceLists& s) { s.Abbreviations[5].Code = "abcdefghijk"; }, "1 to 10 characters"},
      {"a code standing twice", [](SourceLists& s) { s.Abbreviations[5].Code = s.Abbreviations[4].Code; }, "the code stands twice"},
  };
  for (const Case& c : cases) {
    SourceLists s = SyntheticSources();
    c.change(s);
    const std::string message = Refusal(s);
    EXPECT_NE(message.find(c.says), std::string::npos) << c.name << ": " << message;
  }
}

TEST(Producer, ReadsSourceListsAndRefusesWhatTheCodePageLacks) {
  Scratch dir("lists");
  WriteAll(dir.Path("e.txt"), "# comment\n\nword\tf001 f002\tline one\\nback\\\\slash\n\xCE\xB1\xCE\xB2\t\tx\n");
  const std::vector<SourceEntry> e = ReadEntryList(dir.Path("e.txt"));
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].Headword, "word");
  EXPECT_EQ(e[0].Codes, (std::vector<std::string>{"f001", "f002"}));
  EXPECT_EQ(e[0].Text, "line one\r\nback\\slash");
  EXPECT_EQ(e[1].Headword, "\xE1\xE2");
  EXPECT_TRUE(e[1].Codes.empty());
  struct Case {
    std::string file, says;
  };
  const Case bad[] = {
      {"word\tf001\n", ":1: an entry line has three fields"},
      {"ok\t\tx\n\xE2\x82\xAC\xC3\xA9\t\tx\n", ":2: a character outside code page 1253"},
      {"w\t\ta\\tb\n", ":1: unknown escape"},
  };
  for (const Case& c : bad) {
    WriteAll(dir.Path("bad.txt"), c.file);
    try {
      ReadEntryList(dir.Path("bad.txt"));
      ADD_FAILURE() << c.says;
    } catch (const ProduceError& err) {
      EXPECT_NE(std::string(err.what()).find(c.says), std::string::npos) << err.what();
    }
  }
}

TEST(Producer, ARefusalLeavesTheOldFilesAndWritesNothing) {
  Scratch dir("refusal");
  ASSERT_TRUE(rt::ForceDirectories(dir.Path("Data")));
  WriteAll(dir.Path("Data\\VelmorI.tbo"), "old index");
  WriteAll(dir.Path("english.txt"), "only\t\tone entry\n");
  WriteAll(dir.Path("greek.txt"), "");
  WriteAll(dir.Path("abbr.txt"), "c\tS\tdescription\n");
  const std::string command = std::string(PRODUCE_DATA) + " --english " + dir.Path("english.txt") + " --greek " +
                              dir.Path("greek.txt") + " --abbreviations " + dir.Path("abbr.txt") + " --out " +
                              dir.Path("Data") + " 2>" + dir.Path("stderr.txt");
  std::string posix = command;
  for (char& c : posix) if (c == '\\') c = '/';
  EXPECT_NE(std::system(posix.c_str()), 0);
  EXPECT_NE(ReadAll(dir.Path("stderr.txt")).find("refused, nothing written"), std::string::npos);
  EXPECT_EQ(ReadAll(dir.Path("Data\\VelmorI.tbo")), "old index");
  for (const char* name : {"VelmorDat.tbo", "VelmorEC.tbo", "VelmorSrt.tbo", "VelmorI.tbo.new"})
    EXPECT_FALSE(rt::FileExists(dir.Path(std::string("Data\\") + name))) << name;
  // The full-size lists replace the old file.
  WriteDataFiles(BuildDataFiles(SyntheticSources()), dir.Path("Data"));
  EXPECT_NE(ReadAll(dir.Path("Data\\VelmorI.tbo")), "old index");
  EXPECT_FALSE(rt::FileExists(dir.Path("Data\\VelmorI.tbo.new")));
}

}  // namespace
