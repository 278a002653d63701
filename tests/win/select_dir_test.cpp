// Under Wine: the folder dialog in its three modes, driven through the dialog hook,
// and the installation from a fixture disc into new folders, the content list's rules, the
// desktop shortcut, the summary messages, a second installation; the Windows version codes.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application.h"
#include "Dialogs.h"
#include "Fixtures.h"
#include "Folders.h"
#include "Scratch.h"
#include "SelectCustomDirFormU.h"
#include "Win32Text.h"
#include "WendleLib.h"

namespace {

const char kDone[] =
    "Η εγκατάσταση ολοκληρώθηκε επιτυχώς. Για την εκκίνηση του Velmoria μπορείτε πλέον να "
    "χρησιμοποιείτε το εικονίδιο στην επιφάνεια εργασίας.";
const char kProblems[] = "Η εγκατάσταση παρουσίασε προβλήματα";
const char kNoFolder[] = "Παρουσιάστηκε πρόβλημα κατά τη δημιουργία του φακέλου. Παρακαλώ επιλέξτε άλλο φάκελο";

class SelectDir : public testing::Test {
 protected:
  void SetUp() override {
    ui::Application::Get().Initialize();
    ui::Application::Get().SetTitle("Εκδόσεις Dorvaki");
    before_ = rt::CurrentDir();
    DeleteDesktopFile("Velmoria.lnk");
  }
  void TearDown() override {
    ui::Application::Get().SetDialogHook(nullptr);
    rt::SetCurrentDir(before_);
    DeleteDesktopFile("Velmoria.lnk");
    AppDir.clear();
  }

  // Shows the dialog in a mode; the hook types `folder` and presses OK (or Cancel when
  // `cancel`); message boxes are answered with OK and their texts collected.
  int Run(TSelectCustomDirForm& d, const std::string& mode, const std::string& folder, bool cancel = false) {
    d.Mode = mode;
    messages.clear();
    int round = 0;
    ui::Application::Get().SetDialogHook([&, folder, cancel](const ui::OpenDialog& o) {
      if (o.form == &d) {
        shownCaption = d.Caption();
        shownMemo = d.MsgMemo.Text();
        proposal = d.Dir_Edit.Text();
        // The focus is there when the dialog is active (other programs on the shared virtual
        // desktop may hold the activation while the tests run in parallel).
        focusOnEdit = d.Dir_Edit.Focused() || GetForegroundWindow() != d.Handle();
        image1 = d.Image1.Visible();
        image2 = d.Image2.Visible();
        d.Dir_Edit.SetText(folder);
        PostMessageW((cancel ? d.BitBtn2 : d.BitBtn1).Handle(), BM_CLICK, 0, 0);
      } else if (!o.form) {
        messages.push_back(o.text);
        ui::PressDialogButton(o.hwnd, IDOK);
        // A folder that cannot be created leaves the dialog open: cancel it then.
        if (o.text == kNoFolder && ++round == 1) PostMessageW(d.BitBtn2.Handle(), BM_CLICK, 0, 0);
      }
    });
    return d.ShowModal();
  }

  std::string before_;
  std::vector<std::string> messages;
  std::string shownCaption, shownMemo, proposal;
  bool focusOnEdit = false, image1 = false, image2 = false;
};

std::string Proposal() {
  if (GetWindowsVersionCode() == 8) return "C:\\Velmoria";
  return rt::DirectoryExists("C:\\Program Files") ? "C:\\Program Files\\Velmoria" : "C:\\Velmoria";
}

TEST_F(SelectDir, InstallCopiesTheTreeAndCreatesTheShortcut) {
  Scratch s("install");
  MakeFixtureDisc(s.Path("disc"), {"top.txt", "Pages\\", "page.txt", "", "Pages\\Deep\\", "deep.txt", "Empty\\"},
                  {"top.txt", "Pages\\page.txt", "Pages\\Deep\\deep.txt", "unlisted.txt"});
  AppDir = s.Path("disc") + "\\";
  const std::string target = s.Path("Λεξικά\\Νέο Velmoria");
  TSelectCustomDirForm d;
  EXPECT_EQ(Run(d, "INSTALL", target), ui::mrOk);
  ASSERT_EQ(messages, std::vector<std::string>{kDone});
  EXPECT_EQ(shownCaption, "Επιλογή φακέλου για εγκατάσταση λεξικού");
  EXPECT_TRUE(image2);
  EXPECT_FALSE(image1);
  EXPECT_EQ(shownMemo.substr(0, 40), std::string("Παρακαλώ επιλέξτε το φάκελο του δίσκου σας").substr(0, 40));
  EXPECT_EQ(proposal, Proposal());
  EXPECT_TRUE(focusOnEdit);
  const std::vector<std::string> expected = {
      "Content\\", "Content\\Empty\\", "Content\\Pages\\", "Content\\Pages\\Deep\\", "Content\\Pages\\Deep\\deep.txt",
      "Content\\Pages\\page.txt", "Content\\fil.tbo", "Content\\top.txt", "Data\\", "Data\\VelmorDat.tbo", "Data\\VelmorEC.tbo",
      "Data\\VelmorI.tbo", "Data\\VelmorSrt.tbo", "Installed.tbo", "Velmor.exe"};
  EXPECT_EQ(ListTree(target), expected);
  // The record names what was written, in its order, whole paths relative to the folder.
  const std::string record =
      "Velmor.exe\r\nContent\\\r\nData\\\r\nData\\VelmorI.tbo\r\nData\\VelmorDat.tbo\r\nData\\VelmorEC.tbo\r\n"
      "Data\\VelmorSrt.tbo\r\nContent\\top.txt\r\nContent\\Pages\\\r\nContent\\Pages\\page.txt\r\n"
      "Content\\Pages\\Deep\\\r\nContent\\Pages\\Deep\\deep.txt\r\nContent\\Empty\\\r\nContent\\fil.tbo\r\n";
  EXPECT_EQ(ReadAll(target + "\\Installed.tbo"), record);
  EXPECT_EQ(ReadAll(target + "\\Content\\Pages\\Deep\\deep.txt"), "Pages\\Deep\\deep.txt");
  EXPECT_EQ(ReadAll(target + "\\Data\\VelmorI.tbo"), "built-in VelmorI.tbo");
  // Only the program file loses its read-only bit; the disc keeps its own.
  EXPECT_FALSE(rt::GetAttributes(target + "\\Velmor.exe") & rt::kAttrReadOnly);
  EXPECT_TRUE(rt::GetAttributes(s.Path("disc\\Velmor.exe")) & rt::kAttrReadOnly);
  const ShortcutInfo link = ReadShortcut(GetDesktopDir() + "\\Velmoria.lnk");
  EXPECT_EQ(link.path, target + "\\Velmor.exe");
  EXPECT_EQ(link.workingDir, target);
  EXPECT_EQ(link.arguments, "");

  // A second installation into the same folder copies only what is missing, overwrites nothing,
  // reports problems and adds what it wrote to the record.
  WriteAll(target + "\\Data\\VelmorI.tbo", "changed by the user");
  WriteAll(target + "\\Content\\top.txt", "changed too");
  rt::RemoveFile(target + "\\Content\\Pages\\page.txt");
  rt::SetAttributes(target + "\\Velmor.exe", rt::kAttrReadOnly);
  DeleteDesktopFile("Velmoria.lnk");
  TSelectCustomDirForm again;
  EXPECT_EQ(Run(again, "INSTALL", target + "\\"), ui::mrOk);  // a trailing "\" is dropped
  EXPECT_EQ(messages, std::vector<std::string>{kProblems});
  EXPECT_EQ(ReadAll(target + "\\Data\\VelmorI.tbo"), "changed by the user");
  EXPECT_EQ(ReadAll(target + "\\Content\\top.txt"), "changed too");
  EXPECT_EQ(ListTree(target), expected);
  EXPECT_EQ(ReadAll(target + "\\Installed.tbo"), record + "Content\\Pages\\page.txt\r\n");
  EXPECT_FALSE(rt::GetAttributes(target + "\\Velmor.exe") & rt::kAttrReadOnly);
  EXPECT_TRUE(rt::FileExists(GetDesktopDir() + "\\Velmoria.lnk"));  // the shortcut is rewritten
  rt::SetAttributes(target + "\\Velmor.exe", 0);
}

TEST_F(SelectDir, ABlankLineAndMissingSourcesAreProblemsButTheRestIsInstalled) {
  Scratch s("problems");
  MakeFixtureDisc(s.Path("disc"), {"Only\\", "   ", "here.txt"}, {"Only\\here.txt"});
  rt::RemoveFile(s.Path("disc\\Data\\VelmorEC.tbo"));
  AppDir = s.Path("disc") + "\\";
  const std::string target = s.Path("100% δοκιμή");
  TSelectCustomDirForm d;
  EXPECT_EQ(Run(d, "INSTALL", target), ui::mrOk);
  EXPECT_EQ(messages, std::vector<std::string>{kProblems});
  const std::vector<std::string> expected = {"Content\\", "Content\\Only\\", "Content\\Only\\here.txt", "Content\\fil.tbo", "Data\\",
                                             "Data\\VelmorDat.tbo", "Data\\VelmorI.tbo", "Data\\VelmorSrt.tbo",
                                             "Installed.tbo", "Velmor.exe"};
  EXPECT_EQ(ListTree(target), expected);
  // What failed is not in the record.
  EXPECT_EQ(ReadAll(target + "\\Installed.tbo"),
            "Velmor.exe\r\nContent\\\r\nData\\\r\nData\\VelmorI.tbo\r\nData\\VelmorDat.tbo\r\nData\\VelmorSrt.tbo\r\n"
            "Content\\Only\\\r\nContent\\Only\\here.txt\r\nContent\\fil.tbo\r\n");
  EXPECT_TRUE(rt::FileExists(GetDesktopDir() + "\\Velmoria.lnk"));
  rt::SetAttributes(target + "\\Velmor.exe", 0);
}

TEST_F(SelectDir, WithoutAContentListNoContentIsInstalled) {
  Scratch s("nolist");
  MakeFixtureDisc(s.Path("disc"), {}, {"a.txt"});
  AppDir = s.Path("disc") + "\\";
  TSelectCustomDirForm d;
  EXPECT_EQ(Run(d, "INSTALL", s.Path("t")), ui::mrOk);
  EXPECT_EQ(messages, std::vector<std::string>{kDone});
  EXPECT_EQ(ListTree(s.Path("t\\Content")), std::vector<std::string>{});
  rt::SetAttributes(s.Path("t\\Velmor.exe"), 0);
}

TEST_F(SelectDir, CancelAndAnEmptyFolderChangeNothing) {
  Scratch s("cancel");
  MakeFixtureDisc(s.Path("disc"), {"a.txt"}, {"a.txt"});
  AppDir = s.Path("disc") + "\\";
  {
    TSelectCustomDirForm d;
    EXPECT_EQ(Run(d, "INSTALL", s.Path("never"), true), ui::mrCancel);
  }
  {
    TSelectCustomDirForm d;
    EXPECT_EQ(Run(d, "INSTALL", ""), ui::mrOk);
  }
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(rt::DirectoryExists(s.Path("never")));
  EXPECT_FALSE(rt::FileExists(GetDesktopDir() + "\\Velmoria.lnk"));
}

TEST_F(SelectDir, AFolderThatCannotBeCreatedKeepsTheDialogOpen) {
  Scratch s("nocreate");
  WriteAll(s.Path("file"), "a file where a folder should be");
  TSelectCustomDirForm d;
  EXPECT_EQ(Run(d, "NULL", s.Path("file\\sub")), ui::mrCancel);
  EXPECT_EQ(messages, std::vector<std::string>{kNoFolder});
}

TEST_F(SelectDir, UserFolderModesCreateTheFolderAndInstallNothing) {
  Scratch s("modes");
  AppDir = s.Path("nodisc") + "\\";
  for (const char* mode : {"NULL", "INVALID"}) {
    TSelectCustomDirForm d;
    const std::string folder = s.Path(std::string("user ") + mode + "\\Data");
    EXPECT_EQ(Run(d, mode, folder), ui::mrOk);
    EXPECT_EQ(shownCaption, "Επιλογή φακέλου για επεξεργασμένα λήμματα");
    EXPECT_TRUE(image1);
    EXPECT_FALSE(image2);
    EXPECT_EQ(proposal, Proposal());
    EXPECT_TRUE(rt::DirectoryExists(folder));
    EXPECT_EQ(ListTree(folder), std::vector<std::string>{});
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(d.Dir_Edit.Text(), folder);
    if (std::string(mode) == "NULL")
      EXPECT_NE(shownMemo.find("τροποποιήσεις.\r\n\r\nΓια δική σας"), std::string::npos);
    else
      EXPECT_EQ(shownMemo.find("Ο φάκελος που έχει οριστεί"), 0u);
  }
  // Any other mode: the design caption, both pictures, no explanation; OK as in "NULL".
  TSelectCustomDirForm d;
  EXPECT_EQ(Run(d, "install", s.Path("other")), ui::mrOk);
  EXPECT_EQ(shownCaption, "Επιλογή Φακέλου για Επεξεργασμένα Λήμματα");
  EXPECT_TRUE(image1);
  EXPECT_TRUE(image2);
  EXPECT_EQ(shownMemo, "");
  EXPECT_FALSE(rt::FileExists(s.Path("other\\Velmor.exe")));
}

TEST_F(SelectDir, ChoosingAFolderInTheListCopiesItIntoTheEditAndMovesTheCurrentFolder) {
  Scratch s("browse");
  rt::ForceDirectories(s.Path("Φάκελος Α"));
  TSelectCustomDirForm d;
  d.Mode = "NULL";
  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog& o) {
    if (o.form != &d) return;
    d.DirectoryListBox1.SetDirectory(s.Path("Φάκελος Α"));
    EXPECT_EQ(d.Dir_Edit.Text(), s.Path("Φάκελος Α"));
    EXPECT_EQ(rt::CurrentDir(), s.Path("Φάκελος Α"));
    d.DirectoryListBox1.OpenItem(0);  // the drive's root
    EXPECT_EQ(d.Dir_Edit.Text(), s.Dir().substr(0, 3));
    d.Dir_Edit.SetText("typed");  // typing does not move the list
    EXPECT_EQ(d.DirectoryListBox1.Directory(), s.Dir().substr(0, 3));
    PostMessageW(d.BitBtn2.Handle(), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(d.ShowModal(), ui::mrCancel);
  // FormShow put the drive list on C: (the folder list followed it).
  EXPECT_EQ(d.DriveComboBox1.Drive(), 'c');
}

TEST(VersionCode, ClassifiesAsTheTable) {
  struct Row {
    uint32_t platform, major, minor;
    const char* csd;
    int code;
  };
  const Row rows[] = {
      {1, 4, 0, "", 1},      {1, 4, 10, "", 2},     {1, 4, 10, " A ", 3},  {1, 4, 10, "A", 2},
      {1, 4, 10, " B", 2},   {1, 4, 90, "", 5},     {1, 4, 3, "", 0},      {1, 5, 0, "", 0},
      {2, 3, 51, "", 4},     {2, 4, 0, "SP6", 4},   {2, 5, 0, "", 6},      {2, 5, 1, "SP3", 7},
      {2, 5, 2, "", 0},      {2, 6, 0, "", 8},      {2, 6, 1, "", 8},      {2, 6, 3, "", 8},
      {2, 7, 0, "", 0},      {2, 10, 0, "", 0},     {0, 3, 10, "", 0},     {3, 5, 1, "", 0},
  };
  for (const Row& r : rows)
    EXPECT_EQ(ClassifyWindowsVersion(r.platform, r.major, r.minor, r.csd), r.code)
        << r.platform << " " << r.major << "." << r.minor << " '" << r.csd << "'";
}

// The real GetVersionExA call, in a probe executable whose reported version Wine takes from
// HKCU\Software\Wine\AppDefaults\version_probe.exe (nothing else in the prefix is affected).
int ProbeWith(const wchar_t* version) {
  HKEY key;
  const wchar_t* path = L"Software\\Wine\\AppDefaults\\version_probe.exe";
  if (RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return -1;
  RegSetValueExW(key, L"Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version),
                 static_cast<DWORD>((wcslen(version) + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  wchar_t exe[MAX_PATH];
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  std::wstring probe(exe);
  probe = probe.substr(0, probe.find_last_of(L'\\') + 1) + L"version_probe.exe";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  std::wstring cmd = L"\"" + probe + L"\"";
  int code = -2;
  if (CreateProcessW(probe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    if (WaitForSingleObject(pi.hProcess, 60000) == WAIT_OBJECT_0) {
      DWORD rc = 0;
      GetExitCodeProcess(pi.hProcess, &rc);
      code = static_cast<int>(rc);
    }
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
  }
  RegDeleteKeyW(HKEY_CURRENT_USER, path);
  return code;
}

TEST(VersionCode, TheSystemsVersionThroughGetVersionEx) {
  EXPECT_EQ(ProbeWith(L"winxp"), 7);
  EXPECT_EQ(ProbeWith(L"win7"), 8);
  EXPECT_EQ(ProbeWith(L"win2k"), 6);
  EXPECT_EQ(ProbeWith(L"nt40"), 4);
}

}  // namespace
