// The shared unit's ini file, folders and desktop shortcut against the prefix's real Windows
// folder and desktop.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

#include <string>

#include "Files.h"
#include "Fixtures.h"
#include "Folders.h"
#include "Scratch.h"
#include "Win32Text.h"
#include "WendleLib.h"

namespace {

std::string WindowsIni() { return rt::WindowsDir(WindowsDirCapacity) + "\\Velmor.ini"; }

// Each test starts with no ini file in either place and leaves none behind.
class IniFile : public testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    rt::RemoveFile(WindowsIni());
    rt::RemoveFile(IniFallbackPath);
    IniPath.clear();
  }
};

TEST_F(IniFile, EmptyValueAndNoFileLeavesAnEmptyFileInTheWindowsFolder) {
  SaveIniLine("");
  EXPECT_EQ(IniPath, WindowsIni());
  ASSERT_TRUE(rt::FileExists(WindowsIni()));
  EXPECT_EQ(ReadAll(WindowsIni()), "");
  EXPECT_FALSE(rt::FileExists(IniFallbackPath));
}

TEST_F(IniFile, WritesTheValueAsOneLine) {
  SaveIniLine("C:\\Λεξικό\\Data");
  EXPECT_EQ(IniPath, WindowsIni());
  EXPECT_EQ(ReadAll(WindowsIni()), "C:\\Λεξικό\\Data\r\n");
  SaveIniLine("D:\\other");
  EXPECT_EQ(ReadAll(WindowsIni()), "D:\\other\r\n");
}

TEST_F(IniFile, EmptyValueKeepsTheOldFirstLineAndDropsTheRest) {
  WriteAll(WindowsIni(), "C:\\first\r\nsecond\r\nthird\r\n");
  IniPath = WindowsIni();
  SaveIniLine("");
  EXPECT_EQ(ReadAll(WindowsIni()), "C:\\first\r\n");
}

TEST_F(IniFile, RewritesTheFileWhereItWasFound) {
  WriteAll(IniFallbackPath, "C:\\old\r\n");
  IniPath = IniFallbackPath;
  SaveIniLine("C:\\new");
  EXPECT_EQ(IniPath, IniFallbackPath);
  EXPECT_EQ(ReadAll(IniFallbackPath), "C:\\new\r\n");
  EXPECT_FALSE(rt::FileExists(WindowsIni()));
}

TEST_F(IniFile, AKnownPathThatIsGoneIsCreatedAnewInTheWindowsFolder) {
  IniPath = "C:\\nowhere\\Velmor.ini";
  SaveIniLine("C:\\x");
  EXPECT_EQ(IniPath, WindowsIni());
  EXPECT_EQ(ReadAll(WindowsIni()), "C:\\x\r\n");
}

TEST_F(IniFile, AnUnreadableFileIsNotRewritten) {
  // Another process holds the file open without sharing, so reading its first line fails.
  WriteAll(WindowsIni(), "C:\\locked\r\n");
  HANDLE h = CreateFileW(rt::Widen(WindowsIni()).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  IniPath = WindowsIni();
  SaveIniLine("C:\\new");  // the read fails: nothing is written, nothing is reported
  CloseHandle(h);
  EXPECT_EQ(ReadAll(WindowsIni()), "C:\\locked\r\n");
  EXPECT_EQ(IniPath, WindowsIni());
}

TEST(CurrentDirWithSlash, AppendsOneBackslash) {
  const std::string before = rt::CurrentDir();
  ASSERT_TRUE(rt::SetCurrentDir("C:\\"));
  EXPECT_EQ(CurrentDirWithSlash(), "C:\\");
  ASSERT_TRUE(rt::ForceDirectories("C:\\Data"));
  ASSERT_TRUE(rt::SetCurrentDir("C:\\Data"));
  EXPECT_EQ(CurrentDirWithSlash(), "C:\\Data\\");
  ASSERT_TRUE(rt::ForceDirectories("C:\\Δεδομένα"));
  ASSERT_TRUE(rt::SetCurrentDir("C:\\Δεδομένα"));
  EXPECT_EQ(CurrentDirWithSlash(), "C:\\Δεδομένα\\");
  ASSERT_TRUE(rt::SetCurrentDir(before));
  RemoveDirectoryW(L"C:\\Data");
  RemoveDirectoryW(rt::Widen("C:\\Δεδομένα").c_str());
}

TEST(WindowsDir, IsTheSystemsAndNeedsRoom) {
  wchar_t expected[MAX_PATH];
  GetWindowsDirectoryW(expected, MAX_PATH);
  EXPECT_EQ(rt::WindowsDir(100), rt::Narrow(expected));
  EXPECT_EQ(rt::WindowsDir(3), "");  // "C:\windows" does not fit in 3 characters
}

TEST(Desktop, IsTheShellsDesktopFolder) {
  const std::string desktop = GetDesktopDir();
  ASSERT_FALSE(desktop.empty());
  EXPECT_NE(desktop.back(), '\\');
  EXPECT_TRUE(rt::DirectoryExists(desktop));
  wchar_t expected[MAX_PATH];
  ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, expected)));
  EXPECT_EQ(desktop, rt::Narrow(expected));
}

TEST(DesktopShortcut, IsWrittenWithTargetArgumentsAndWorkingFolder) {
  Scratch s("shortcut");
  const std::string target = s.Path("Λεξικό\\Velmor.exe");
  ASSERT_TRUE(rt::ForceDirectories(s.Path("Λεξικό")));
  WriteAll(target, "MZ");
  const std::string link = GetDesktopDir() + "\\Δοκιμή.lnk";
  rt::RemoveFile(link);

  CreateDesktopShortcut(target, "\"quoted arg\"", s.Path("Λεξικό"), "Δοκιμή.lnk");
  ASSERT_TRUE(rt::FileExists(link));
  ShortcutInfo read = ReadShortcut(link);
  EXPECT_EQ(read.path, target);
  EXPECT_EQ(read.arguments, "\"quoted arg\"");
  EXPECT_EQ(read.workingDir, s.Path("Λεξικό"));
  EXPECT_EQ(read.description, "");

  // An existing link of that name is overwritten.
  CreateDesktopShortcut(target, "", "C:\\", "Δοκιμή.lnk");
  read = ReadShortcut(link);
  EXPECT_EQ(read.arguments, "");
  EXPECT_EQ(read.workingDir, "C:\\");

  DeleteDesktopFile("Δοκιμή.lnk");
  EXPECT_FALSE(rt::FileExists(link));
  DeleteDesktopFile("Δοκιμή.lnk");  // a missing file is no error
}

TEST(WideEdge, GreekNamesSurviveAnyCodePage) {
  // Names go through the W functions from code page 1253 whatever the ANSI code page is.
  Scratch s("wide");
  WriteAll(s.Path("Ωμέγα.txt"), "ω");
  WIN32_FIND_DATAW found;
  HANDLE h = FindFirstFileW(rt::Widen(s.Path("*.txt")).c_str(), &found);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  FindClose(h);
  EXPECT_EQ(std::wstring(found.cFileName), L"\u03A9\u03BC\u03AD\u03B3\u03B1.txt");
}

}  // namespace
