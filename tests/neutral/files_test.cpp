// The runtime's files and folders, on the platform they were built for (POSIX or Windows).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Files.h"
#include "Folders.h"
#include "Scratch.h"

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  rt::TextFile f = rt::TextFile::OpenRead(path);
  while (!f.Eof()) lines.push_back(f.ReadLine());
  f.Close();
  return lines;
}

TEST(TextFile, LinesEndAtCrLfLfOrTheEnd) {
  Scratch s("text_lines");
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\ntwo", {"one", "two"}},
      {"\r\n\r\n", {"", ""}},
      {"a\rb\r\n", {"a\rb"}},  // a lone CR is part of the line
      {"last\r", {"last"}},
      {std::string("nul\0inside\n", 11), {std::string("nul\0inside", 10)}},
      {"Ελληνικά\r\nκείμενο", {"Ελληνικά", "κείμενο"}},
  };
  for (const Case& c : cases) {
    WriteAll(s.Path("t.txt"), c.bytes);
    EXPECT_EQ(ReadLines(s.Path("t.txt")), c.lines) << c.bytes;
  }
}

TEST(TextFile, LongLinesCrossTheBuffer) {
  Scratch s("text_long");
  const std::string longLine(200000, 'x');
  {
    rt::TextFile f = rt::TextFile::Rewrite(s.Path("long.txt"));
    f.WriteLine(longLine);
    f.WriteLine("end");
    f.Close();
  }
  EXPECT_EQ(ReadLines(s.Path("long.txt")), (std::vector<std::string>{longLine, "end"}));
}

TEST(TextFile, WritesCrLfAndAppends) {
  Scratch s("text_write");
  rt::TextFile f = rt::TextFile::Rewrite(s.Path("w.txt"));
  f.WriteLine("πρώτη");
  f.Write("half");
  f.Close();
  rt::TextFile a = rt::TextFile::Append(s.Path("w.txt"));
  a.WriteLine(" more");
  a.Close();
  EXPECT_EQ(ReadAll(s.Path("w.txt")), "πρώτη\r\nhalf more\r\n");
  // Rewrite truncates.
  rt::TextFile::Rewrite(s.Path("w.txt")).Close();
  EXPECT_EQ(ReadAll(s.Path("w.txt")), "");
}

TEST(TextFile, ReadsCharactersAsTheyStand) {
  Scratch s("text_chars");
  WriteAll(s.Path("c.txt"), "abc\r\ndefg");
  rt::TextFile f = rt::TextFile::OpenRead(s.Path("c.txt"));
  EXPECT_EQ(f.ReadChars(2), "ab");
  EXPECT_EQ(f.ReadChars(4), "c\r\nd");
  EXPECT_EQ(f.ReadLine(), "efg");
  EXPECT_TRUE(f.Eof());
  EXPECT_EQ(f.ReadChars(5), "");
  EXPECT_EQ(f.ReadLine(), "");
}

TEST(TextFile, FailuresThrow) {
  Scratch s("text_errors");
  EXPECT_THROW(rt::TextFile::OpenRead(s.Path("missing.txt")), rt::IoError);
  EXPECT_THROW(rt::TextFile::Append(s.Path("missing.txt")), rt::IoError);
  EXPECT_THROW(rt::TextFile::Rewrite(s.Path("no\\such\\folder.txt")), rt::IoError);
  rt::TextFile w = rt::TextFile::Rewrite(s.Path("w.txt"));
  EXPECT_THROW(w.ReadLine(), rt::IoError);
  w.Close();
  WriteAll(s.Path("r.txt"), "x");
  rt::TextFile r = rt::TextFile::OpenRead(s.Path("r.txt"));
  EXPECT_THROW(r.WriteLine("y"), rt::IoError);
  r.Close();
  EXPECT_THROW(r.ReadLine(), rt::IoError);  // a closed file
}

TEST(ByteFile, SeeksAndReadsBlocks) {
  Scratch s("bytes");
  std::string bytes;
  for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i * 7);
  WriteAll(s.Path("b.bin"), bytes);
  rt::ByteFile f = rt::ByteFile::OpenRead(s.Path("b.bin"));
  EXPECT_EQ(f.Size(), 1000);
  char buffer[16];
  f.Seek(990);
  EXPECT_EQ(f.BlockRead(buffer, 16), 10u);  // the bytes the file holds
  EXPECT_EQ(std::string(buffer, 10), bytes.substr(990));
  f.Seek(5000);
  EXPECT_EQ(f.BlockRead(buffer, 16), 0u);
  f.Seek(0);
  EXPECT_EQ(f.BlockRead(buffer, 16), 16u);
  EXPECT_EQ(std::string(buffer, 16), bytes.substr(0, 16));
  EXPECT_THROW(f.Seek(-1), rt::IoError);
  f.Close();
  EXPECT_THROW(rt::ByteFile::OpenRead(s.Path("none.bin")), rt::IoError);
}

TEST(ByteFile, OpensAReadOnlyFile) {
  Scratch s("bytes_readonly");
  WriteAll(s.Path("ro.bin"), "disc");
  ASSERT_TRUE(rt::SetAttributes(s.Path("ro.bin"), rt::kAttrReadOnly));
  rt::ByteFile f = rt::ByteFile::OpenRead(s.Path("ro.bin"));
  char buffer[4];
  EXPECT_EQ(f.BlockRead(buffer, 4), 4u);
  f.Close();
  EXPECT_TRUE(rt::SetAttributes(s.Path("ro.bin"), 0));
}

TEST(Folders, ExistCreateCopyMoveDelete) {
  Scratch s("folders");
  EXPECT_TRUE(rt::DirectoryExists(s.Dir()));
  EXPECT_FALSE(rt::FileExists(s.Dir()));
  EXPECT_TRUE(rt::CreateDir(s.Path("one")));
  EXPECT_FALSE(rt::CreateDir(s.Path("one")));             // exists already
  EXPECT_FALSE(rt::CreateDir(s.Path("a\\b")));            // the parent is missing
  EXPECT_TRUE(rt::ForceDirectories(s.Path("a\\b\\c\\")));
  EXPECT_TRUE(rt::DirectoryExists(s.Path("a\\b\\c")));
  EXPECT_TRUE(rt::ForceDirectories(s.Path("a\\b")));      // already there

  WriteAll(s.Path("f.txt"), "content");
  EXPECT_TRUE(rt::FileExists(s.Path("f.txt")));
  EXPECT_FALSE(rt::DirectoryExists(s.Path("f.txt")));
  EXPECT_TRUE(rt::CopyNewFile(s.Path("f.txt"), s.Path("a\\g.txt")));
  EXPECT_EQ(ReadAll(s.Path("a\\g.txt")), "content");
  WriteAll(s.Path("a\\h.txt"), "keep");
  EXPECT_FALSE(rt::CopyNewFile(s.Path("f.txt"), s.Path("a\\h.txt")));  // never overwrites
  EXPECT_EQ(ReadAll(s.Path("a\\h.txt")), "keep");
  EXPECT_FALSE(rt::CopyNewFile(s.Path("none.txt"), s.Path("a\\i.txt")));

  EXPECT_FALSE(rt::RenameFile(s.Path("f.txt"), s.Path("a\\h.txt")));  // the target exists
  EXPECT_TRUE(rt::RenameFile(s.Path("f.txt"), s.Path("a\\moved.txt")));
  EXPECT_FALSE(rt::FileExists(s.Path("f.txt")));
  EXPECT_EQ(ReadAll(s.Path("a\\moved.txt")), "content");

  EXPECT_TRUE(rt::RemoveFile(s.Path("a\\moved.txt")));
  EXPECT_FALSE(rt::RemoveFile(s.Path("a\\moved.txt")));
  EXPECT_FALSE(rt::FileExists(s.Path("a\\moved.txt")));
}

TEST(Folders, GreekNamesAndCaseInsensitiveMatch) {
  Scratch s("folders_greek");
  EXPECT_TRUE(rt::ForceDirectories(s.Path("Λεξικό\\Δεδομένα")));
  WriteAll(s.Path("Λεξικό\\Δεδομένα\\Αρχείο.tbo"), "ελληνικά");
  EXPECT_TRUE(rt::FileExists(s.Path("λεξικό\\ΔΕΔΟΜΈΝΑ\\αρχείο.TBO")));
  EXPECT_EQ(ReadAll(s.Path("ΛΕΞΙΚΌ\\δεδομένα\\ΑΡΧΕΊΟ.tbo")), "ελληνικά");
  WriteAll(s.Path("Data.tbo"), "x");
  EXPECT_TRUE(rt::FileExists(s.Path("data.TBO")));
}

TEST(Folders, ReadOnlyAttribute) {
  Scratch s("attributes");
  WriteAll(s.Path("p.exe"), "MZ");
  uint32_t a = rt::GetAttributes(s.Path("p.exe"));
  ASSERT_NE(a, rt::kNoAttributes);
  EXPECT_FALSE(a & rt::kAttrReadOnly);
  EXPECT_FALSE(a & rt::kAttrDirectory);
  EXPECT_TRUE(rt::SetAttributes(s.Path("p.exe"), a | rt::kAttrReadOnly));
  EXPECT_TRUE(rt::GetAttributes(s.Path("p.exe")) & rt::kAttrReadOnly);
  EXPECT_TRUE(rt::SetAttributes(s.Path("p.exe"), rt::GetAttributes(s.Path("p.exe")) & ~rt::kAttrReadOnly));
  EXPECT_FALSE(rt::GetAttributes(s.Path("p.exe")) & rt::kAttrReadOnly);
  EXPECT_TRUE(rt::GetAttributes(s.Dir()) & rt::kAttrDirectory);
  EXPECT_EQ(rt::GetAttributes(s.Path("none")), rt::kNoAttributes);
  EXPECT_FALSE(rt::SetAttributes(s.Path("none"), 0));
}

TEST(Folders, CurrentFolder) {
  Scratch s("current");
  const std::string before = rt::CurrentDir();
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(rt::ForceDirectories(s.Path("Φάκελος")));
  ASSERT_TRUE(rt::SetCurrentDir(s.Path("Φάκελος")));
  const std::string now = rt::CurrentDir();
  EXPECT_EQ(now.substr(now.size() - std::string("Φάκελος").size()), "Φάκελος");
  WriteAll("relative.txt", "here");
  EXPECT_TRUE(rt::FileExists(s.Path("Φάκελος\\relative.txt")));
  EXPECT_FALSE(rt::SetCurrentDir(s.Path("missing")));
  EXPECT_EQ(rt::CurrentDir(), now);
  ASSERT_TRUE(rt::SetCurrentDir(before));
  EXPECT_EQ(rt::CurrentDir(), before);
}

}  // namespace
