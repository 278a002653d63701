// The setup program as a user runs it: the real Quendra.exe in a process of its own, driven
// through its windows from outside (clicks, the folder typed into the dialog, message boxes
// answered), with the real dictionary running beside it.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "Program.h"
#include "Folders.h"
#include "Scratch.h"
#include "Win32Text.h"
#include "WendleLib.h"

namespace {

// A click at a point of a window's client area, as the mouse gives it.
void ClickAt(HWND w, int x, int y) {
  PostMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

HWND Button(HWND parent, const std::string& caption) {
  return FindWindowExW(parent, nullptr, L"Button", rt::Widen(caption).c_str());
}

// The texts of a window's children, in their order.
std::vector<std::string> ChildTexts(HWND parent) {
  std::vector<std::string> out;
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) out.push_back(Program::Text(c));
  return out;
}

// The message box the program shows next: its text, answered with OK.
std::string AnswerMessage(const Program& p) {
  HWND box = p.WaitForWindow([](HWND w) { return Program::ClassName(w) == "#32770"; });
  if (!box) return "(no message)";
  std::string text;
  for (const std::string& t : ChildTexts(box))
    if (t.size() > text.size()) text = t;  // the message, not the button
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  for (int i = 0; i < 200 && IsWindow(box); ++i) Sleep(25);
  return text;
}

const char kMainTitle[] = "Εκδόσεις Dorvaki";
constexpr int kCommandX = 255, kCommandY = 426;  // on the offered command's label

// Quendra's window, once shown, and the dialog that a click on its offered command opens.
struct Opened {
  HWND main, dialog;
};
Opened RunOfferedCommand(const Program& quendra, const std::string& dialogTitle) {
  const HWND main = quendra.WaitForWindowTitled(kMainTitle);
  if (!main) return {nullptr, nullptr};
  ClickAt(main, kCommandX, kCommandY);
  return {main, quendra.WaitForWindowTitled(dialogTitle)};
}

class QuendraProgram : public testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    DeleteDesktopFile("Velmoria.lnk");
    DeleteDesktopFile("uninst.bat");
  }
};

TEST_F(QuendraProgram, StartsWithItsWindowAndEndsByItsCloseButton) {
  Scratch s("program");
  MakeFixtureDisc(s.Path("disc"), {"a.txt"}, {"a.txt"});
  Program quendra(BuildFile(VELMOR_QUENDRA_EXE), s.Path("disc") + "\\", s.Path("disc"));
  ASSERT_TRUE(quendra.Started());
  // The visible one: the application's hidden window carries the same title.
  HWND window = quendra.WaitForWindowTitled(kMainTitle);
  ASSERT_NE(window, nullptr);
  RECT r;
  GetClientRect(window, &r);
  EXPECT_EQ(r.right, 750);
  EXPECT_EQ(r.bottom, 470);
  EXPECT_FALSE(GetWindowLongW(window, GWL_STYLE) & WS_SYSMENU);
  HWND close = Button(window, "Κλείσιμο");
  ASSERT_NE(close, nullptr);
  PostMessageW(close, BM_CLICK, 0, 0);
  DWORD rc = 1;
  EXPECT_TRUE(quendra.Ended(20000, &rc));
  EXPECT_EQ(rc, 0u);
}

// From a disc whose files are all read-only, into a Greek-named folder that already holds a
// Content folder of the user's. Then the dictionary runs from the installed copy and starts the
// uninstall from there: the dictionary is ended, the batch file removes every file the
// installation wrote (the running Quendra.exe among them) and leaves the user's own.
TEST_F(QuendraProgram, InstallsFromADiscAndTheInstalledCopyRemovesItself) {
  ScratchOnC s("real programs");
  const std::string disc = s.Path("disc");
  std::filesystem::copy(std::filesystem::path(rt::Widen(SAMPLE_DISC)), std::filesystem::path(rt::Widen(disc)),
                        std::filesystem::copy_options::recursive);
  for (const std::string& f : ListTree(disc))
    if (f.back() != '\\') rt::SetAttributes(disc + "\\" + f, rt::kAttrReadOnly);
  const std::string target = s.Path("Έγγραφά μου");
  rt::ForceDirectories(target + "\\Content\\Thesis");
  WriteAll(target + "\\Content\\Thesis\\thesis.doc", "the user's thesis");

  {
    Program quendra(disc + "\\Content\\Quendra.exe", disc + "\\", disc);
    const auto [main, dialog] = RunOfferedCommand(quendra, "Επιλογή φακέλου για εγκατάσταση λεξικού");
    ASSERT_NE(dialog, nullptr);
    HWND edit = nullptr;
    for (HWND c = FindWindowExW(dialog, nullptr, L"Edit", nullptr); c; c = FindWindowExW(dialog, c, L"Edit", nullptr))
      if (!(GetWindowLongW(c, GWL_STYLE) & ES_MULTILINE)) edit = c;
    ASSERT_NE(edit, nullptr);
    const std::wstring folder = rt::Widen(target);
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(folder.c_str()));
    PostMessageW(Button(dialog, "OK"), BM_CLICK, 0, 0);
    // The Content folder was there already.
    EXPECT_EQ(AnswerMessage(quendra), "Η εγκατάσταση παρουσίασε προβλήματα");
    for (int i = 0; i < 200 && IsWindow(dialog); ++i) Sleep(25);
    EXPECT_FALSE(IsWindow(dialog));
    PostMessageW(Button(main, "Κλείσιμο"), BM_CLICK, 0, 0);
    EXPECT_TRUE(quendra.Ended(20000));
  }
  ASSERT_TRUE(rt::FileExists(target + "\\Content\\Quendra.exe"));
  ASSERT_TRUE(rt::GetAttributes(target + "\\Data\\VelmorDat.tbo") & rt::kAttrReadOnly);
  ASSERT_FALSE(rt::GetAttributes(target + "\\Velmor.exe") & rt::kAttrReadOnly);
  ASSERT_TRUE(rt::FileExists(GetDesktopDir() + "\\Velmoria.lnk"));

  Program velmor(target + "\\Velmor.exe", "", target);  // as its shortcut starts it
  ASSERT_NE(velmor.WaitForWindowTitled("Velmoria"), nullptr);
  {
    // The dictionary starts it so: from its folder, with its folder as the argument.
    Program quendra(target + "\\Content\\Quendra.exe", target + "\\", target);
    const HWND confirm = RunOfferedCommand(quendra, "Απεγκατάσταση Λεξικού").dialog;
    ASSERT_NE(confirm, nullptr);
    PostMessageW(Button(confirm, "Ναι"), BM_CLICK, 0, 0);
    EXPECT_TRUE(quendra.Ended(20000));
  }
  EXPECT_TRUE(velmor.Ended(20000));
  const std::string batch = GetDesktopDir() + "\\uninst.bat";
  for (int i = 0; i < 600 && rt::FileExists(batch); ++i) Sleep(50);
  EXPECT_FALSE(rt::FileExists(batch));
  EXPECT_EQ(ListTree(target), (std::vector<std::string>{"Content\\", "Content\\Thesis\\", "Content\\Thesis\\thesis.doc"}));
  EXPECT_EQ(ReadAll(target + "\\Content\\Thesis\\thesis.doc"), "the user's thesis");
  EXPECT_FALSE(rt::FileExists(GetDesktopDir() + "\\Velmoria.lnk"));
}

}  // namespace
