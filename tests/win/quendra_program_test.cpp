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
#include "UiTestForm.h"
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
const char kDone[] =
    "Η εγκατάσταση ολοκληρώθηκε επιτυχώς. Για την εκκίνηση του Velmoria μπορείτε πλέον να "
    "χρησιμοποιείτε το εικονίδιο στην επιφάνεια εργασίας.";
const char kProblems[] = "Η εγκατάσταση παρουσίασε προβλήματα";
constexpr int kCommandX = 255, kCommandY = 426;  // on the offered command's label
constexpr POINT kPublisherPicture = {566 + 9, 316 + 9};  // the dictionary's, in its client area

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

// A visible top-level window with the title, of whichever process (bounded wait).
HWND WaitForAnyWindowTitled(const std::string& title) {
  for (int i = 0; i < 400; ++i) {
    for (HWND w = FindWindowW(nullptr, rt::Widen(title).c_str()); w;
         w = FindWindowExW(nullptr, w, nullptr, rt::Widen(title).c_str()))
      if (IsWindowVisible(w)) return w;
    Sleep(25);
  }
  return nullptr;
}

// True when the process that owns the window has ended within ms milliseconds.
bool OwnerEnded(HWND w, DWORD ms) {
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);  // NULL when it has gone already
  if (!process) return true;
  const bool ended = WaitForSingleObject(process, ms) == WAIT_OBJECT_0;
  CloseHandle(process);
  return ended;
}

// The user's way, from a disc whose files are all read-only: Quendra installs into a Greek-named
// folder; the installed dictionary runs, its publisher's picture starts the installed Quendra,
// and that one uninstalls. The dictionary is ended, the batch file removes every file the
// installation wrote (the running Quendra.exe among them) and, when nothing of the user's is
// there, the folder itself; the user's own files, inside and around the folder, stay.
TEST_F(QuendraProgram, TheInstalledCopyStartedFromTheDictionaryRemovesItself) {
  struct Case {
    const char* name;
    std::vector<std::string> own;   // the user's files in the folder before the installation
    std::vector<std::string> left;  // what the uninstall leaves; nothing: the folder is gone
  };
  const Case cases[] = {
      {"alone", {}, {}},
      // The user's own help page where the installation writes its own: the installation keeps
      // it and reports problems, and the uninstall leaves it too.
      {"over the user's files", {"Content\\Velmor.htm", "Content\\Thesis\\thesis.doc", "Data\\δικό μου.txt"},
       {"Content\\", "Content\\Thesis\\", "Content\\Thesis\\thesis.doc", "Content\\Velmor.htm", "Data\\",
        "Data\\δικό μου.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchOnC s("real programs");
    const std::string disc = s.Path("disc");
    std::filesystem::copy(std::filesystem::path(rt::Widen(SAMPLE_DISC)), std::filesystem::path(rt::Widen(disc)),
                          std::filesystem::copy_options::recursive);
    for (const std::string& f : ListTree(disc))
      if (f.back() != '\\') rt::SetAttributes(disc + "\\" + f, rt::kAttrReadOnly);
    const std::string target = s.Path("Χρήστης\\Έγγραφά μου");
    Canaries canaries(target);
    for (const std::string& f : c.own) {
      rt::ForceDirectories(target + "\\" + f.substr(0, f.find_last_of('\\')));
      WriteAll(target + "\\" + f, "the user's " + f);
    }

    {
      Program quendra(disc + "\\Content\\Quendra.exe", disc + "\\", disc);
      const auto [main, dialog] = RunOfferedCommand(quendra, "Επιλογή φακέλου για εγκατάσταση λεξικού");
      ASSERT_NE(dialog, nullptr);
      HWND edit = nullptr;
      for (HWND e = FindWindowExW(dialog, nullptr, L"Edit", nullptr); e; e = FindWindowExW(dialog, e, L"Edit", nullptr))
        if (!(GetWindowLongW(e, GWL_STYLE) & ES_MULTILINE)) edit = e;
      ASSERT_NE(edit, nullptr);
      const std::wstring folder = rt::Widen(target);
      SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(folder.c_str()));
      PostMessageW(Button(dialog, "OK"), BM_CLICK, 0, 0);
      // A folder of the user's was there already.
      EXPECT_EQ(AnswerMessage(quendra), c.own.empty() ? kDone : kProblems);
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
    const HWND dictionary = velmor.WaitForWindowTitled("Velmoria");
    ASSERT_NE(dictionary, nullptr);
    SetForegroundWindow(dictionary);
    uitest::PumpUntil([&] { return GetForegroundWindow() == dictionary; }, 2000);
    const POINT picture = uitest::OnScreen(dictionary, kPublisherPicture.x, kPublisherPicture.y);
    uitest::MouseMoveTo(picture);
    uitest::MouseClickAt(picture, false);
    const HWND quendra = WaitForAnyWindowTitled(kMainTitle);
    ASSERT_NE(quendra, nullptr);
    ClickAt(quendra, kCommandX, kCommandY);
    const HWND confirm = WaitForAnyWindowTitled("Απεγκατάσταση Λεξικού");
    ASSERT_NE(confirm, nullptr);
    PostMessageW(Button(confirm, "Ναι"), BM_CLICK, 0, 0);
    EXPECT_TRUE(OwnerEnded(quendra, 20000));
    EXPECT_TRUE(velmor.Ended(20000));
    const std::string batch = GetDesktopDir() + "\\uninst.bat";
    for (int i = 0; i < 600 && rt::FileExists(batch); ++i) Sleep(50);
    EXPECT_FALSE(rt::FileExists(batch));
    if (c.left.empty()) {
      EXPECT_FALSE(rt::DirectoryExists(target)) << testing::PrintToString(ListTree(target));
    } else {
      EXPECT_EQ(ListTree(target), c.left);
    }
    for (const std::string& f : c.own) EXPECT_EQ(ReadAll(target + "\\" + f), "the user's " + f);
    EXPECT_EQ(canaries.Damaged(), std::vector<std::string>{});
    EXPECT_FALSE(rt::FileExists(GetDesktopDir() + "\\Velmoria.lnk"));
  }
}

}  // namespace
