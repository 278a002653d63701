// Windows paths on the POSIX host: separators, drive letters, names matched without regard to
// case, cp1253 names stored as UTF-8.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "Cp1253.h"
#include "Folders.h"
#include "HostPath.h"
#include "Scratch.h"

namespace {

TEST(HostPath, SeparatorsAndDrives) {
  EXPECT_EQ(rt::HostPath("c:\\"), "/");
  EXPECT_EQ(rt::HostPath("C:\\tmp"), "/tmp");
  EXPECT_EQ(rt::HostPath("\\tmp\\"), "/tmp");
  EXPECT_EQ(rt::HostPath("/tmp/x/y"), "/tmp/x/y");  // missing components stay as given
  EXPECT_EQ(rt::HostPath("a\\b"), "a/b");
  EXPECT_EQ(rt::HostPath(""), ".");
}

TEST(HostPath, MatchesExistingNamesWithoutRegardToCase) {
  Scratch s("hostpath");
  ASSERT_TRUE(rt::ForceDirectories(s.Path("Data\\Ελληνικά")));
  const std::string onDisk = rt::HostPath(s.Dir());
  // The folder is stored under its UTF-8 name.
  struct stat st;
  EXPECT_EQ(::stat((onDisk + "/Data/" + rt::Cp1253ToUtf8("Ελληνικά")).c_str(), &st), 0);
  EXPECT_EQ(rt::HostPath(s.Path("data\\ΕΛΛΗΝΙΚΆ\\new.tbo")), onDisk + "/Data/" + rt::Cp1253ToUtf8("Ελληνικά") + "/new.tbo");
  EXPECT_EQ(rt::HostPath(s.Path("DATA\\missing\\Ελληνικά")), onDisk + "/Data/missing/" + rt::Cp1253ToUtf8("Ελληνικά"));
}

TEST(Cp1253, RoundTripsEveryByte) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(rt::Utf8ToCp1253(rt::Cp1253ToUtf8(all)), all);
  EXPECT_EQ(rt::Cp1253ToUtf8("Άλφα"), "\xCE\x86\xCE\xBB\xCF\x86\xCE\xB1");
  EXPECT_EQ(rt::Utf8ToCp1253("\xE4\xB8\xAD" "a\xC3"), "?a?");  // outside the code page, truncated
}

}  // namespace
