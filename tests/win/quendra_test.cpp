// Quendra under Wine, in process: TEntryForm with its pages, the offered command,
// the install through the window, and the uninstall end to end (the batch file runs under
// Wine's command interpreter); the lines of the batch file.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Application.h"
#include "ConfirmUninstallFormU.h"
#include "CopyrightFormU.h"
#include "Dialogs.h"
#include "EntryFormU.h"
#include "Fixtures.h"
#include "Program.h"
#include "Folders.h"
#include "MainData.h"
#include "Params.h"
#include "Picture.h"
#include "Scratch.h"
#include "SelectCustomDirFormU.h"
#include "UninstallBatch.h"
#include "Win32Text.h"
#include "WendleLib.h"

namespace {

const char kInstallProblems[] = "Η διαδικασία εγκατάστασης παρουσίασε προβλήματα";
const char kUninstallProblems[] = "Η διαδικασία απεγκατάστασης παρουσίασε προβλήματα";
const char kDone[] =
    "Η εγκατάσταση ολοκληρώθηκε επιτυχώς. Για την εκκίνηση του Velmoria μπορείτε πλέον να "
    "χρησιμοποιείτε το εικονίδιο στην επιφάνεια εργασίας.";

COLORREF MenuColor(int n, bool selected) { return RGB(20 * n, selected ? 200 : 50, 100); }
COLORREF PageColor(int n) { return RGB(10, 20 * n, 200); }

// The presentation files of a disc below dir\content: pages 1..9, but page 3 without its text
// and page 4 without its picture; page 5's text without a final line break.
void MakePages(const std::string& dir) {
  rt::ForceDirectories(dir + "\\content");
  for (int n = 1; n <= 9; ++n) {
    const std::string base = dir + "\\content\\";
    const std::string num = std::to_string(n);
    ui::Picture p;
    p.Create(201, n == 9 ? 49 : 37, MenuColor(n, false));
    p.SaveToBitmapFile(base + "menu" + num + ".bmp");
    p.Create(201, n == 9 ? 49 : 37, MenuColor(n, true));
    p.SaveToBitmapFile(base + "menu" + num + "c.bmp");
    if (n != 4) {
      p.Create(249, 321, PageColor(n));
      p.SaveToBitmapFile(base + "dorv" + num + ".bmp");
    }
    if (n != 3) {
      std::string rtf = "{\\rtf1\\ansi\\ansicpg1253{\\fonttbl{\\f0\\fcharset161 Tahoma;}}\r\n"
                        "\\f0\\b \\'d3\\'e5\\'eb\\'df\\'e4\\'e1 " + num + "\\b0  plain text\\par\r\n}";
      WriteAll(base + "dorv" + num + ".rtf", n == 5 ? rtf : rtf + "\r\n");
    }
  }
}


class Quendra : public testing::Test {
 protected:
  void SetUp() override {
    ui::Application::Get().Initialize();
    ui::Application::Get().SetTitle("Εκδόσεις Dorvaki");
    before_ = rt::CurrentDir();
  }
  void TearDown() override {
    ui::Application::Get().SetDialogHook(nullptr);
    ui::Application::Get().ClearTerminated();
    ui::SetParamsForTests({}, false);
    rt::SetCurrentDir(before_);
    AppDir.clear();
  }
  static void ClickAt(ui::Form& f, int x, int y) {
    SendMessageW(f.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(f.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }
  static void Click(ui::Form& f, const ui::Control& c) { ClickAt(f, c.Left() + 5, c.Top() + 5); }
  // Message boxes answered with OK and collected; forms handed to `onForm`.
  void AnswerDialogs(std::function<void(ui::Form*)> onForm) {
    messages.clear();
    ui::Application::Get().SetDialogHook([this, onForm](const ui::OpenDialog& o) {
      if (o.form) {
        onForm(o.form);
      } else {
        messages.push_back(o.text);
        ui::PressDialogButton(o.hwnd, IDOK);
      }
    });
  }
  std::string before_;
  std::vector<std::string> messages;
};

TEST_F(Quendra, TheOfferedCommandFollowsTheReadOnlyBit) {
  Scratch s("offer");
  rt::ForceDirectories(s.Path("disc"));
  WriteAll(s.Path("disc\\Velmor.exe"), "MZ");
  struct Case {
    uint32_t attributes;
    bool exists;
    bool install;
  };
  for (const Case c : {Case{rt::kAttrReadOnly, true, true}, Case{0, true, false}, Case{0, false, true}}) {
    if (c.exists) rt::SetAttributes(s.Path("disc\\Velmor.exe"), c.attributes);
    else rt::RemoveFile(s.Path("disc\\Velmor.exe"));
    ui::SetParamsForTests({s.Path("disc") + "\\"});
    TEntryForm f;
    EXPECT_FALSE(f.InstallLabel.Visible());
    EXPECT_FALSE(f.UninstallLabel.Visible());
    f.ShowForm();
    EXPECT_EQ(AppDir, s.Path("disc") + "\\");
    EXPECT_EQ(f.InstallLabel.Visible(), c.install) << c.attributes << c.exists;
    EXPECT_EQ(f.UninstallLabel.Visible(), !c.install);
    f.Hide();
  }
  // Without an argument: AppDir is empty and the rule looks in the current folder.
  WriteAll(s.Path("disc\\Velmor.exe"), "MZ");
  rt::SetCurrentDir(s.Path("disc"));
  ui::SetParamsForTests({});
  TEntryForm f;
  f.ShowForm();
  EXPECT_EQ(AppDir, "");
  EXPECT_TRUE(f.UninstallLabel.Visible());
  f.Hide();
  rt::SetCurrentDir(before_);
}

TEST_F(Quendra, PagesSwitchAndTheTextBoxOpensToItsFinalBounds) {
  Scratch s("pages");
  MakePages(s.Dir());
  rt::SetCurrentDir(s.Dir());
  ui::SetParamsForTests({});
  TEntryForm f;
  EXPECT_FALSE(f.PresRTF.Visible());
  EXPECT_FALSE(f.MenuImage1.Visible());
  EXPECT_EQ(CurrentPage, 0);
  f.ShowForm();
  EXPECT_EQ(f.PresRTF.GetBounds().left, 208);
  EXPECT_EQ(f.PresRTF.GetBounds().top, 84);
  EXPECT_EQ(f.PresRTF.GetBounds().width, 282);
  EXPECT_EQ(f.PresRTF.GetBounds().height, 321);
  RECT r;
  GetWindowRect(f.PresRTF.Handle(), &r);
  EXPECT_EQ(r.right - r.left, 282);
  EXPECT_EQ(f.PresImage.Left(), 495);
  EXPECT_EQ(f.PresImage.Top(), 84);
  EXPECT_TRUE(f.DorvTitle.Visible());
  EXPECT_EQ(f.DorvTitle.Text(), "Τίτλοι");
  EXPECT_EQ(f.MenuImage9.Height(), 49);
  EXPECT_EQ(f.MenuImage9.Top(), 104 + 36 * 8);
  // Page 1: its text formatted, its picture, its menu entry selected.
  EXPECT_EQ(CurrentPage, 1);
  auto expectPage = [&](int page) {
    for (int n = 1; n <= 9; ++n)
      EXPECT_EQ(f.MenuImage(n).GetPicture().Pixel(5, 5), MenuColor(n, n == page)) << page << " " << n;
  };
  expectPage(1);
  EXPECT_EQ(f.PresImage.GetPicture().Pixel(5, 5), PageColor(1));
  const std::string text = f.PresRTF.PlainText();
  EXPECT_EQ(text.find("rtf"), std::string::npos) << text;
  const int at = f.PresRTF.FindText("Σελίδα 1");
  ASSERT_GE(at, 0) << text;
  EXPECT_TRUE(f.PresRTF.CharFormatAt(at).dwEffects & CFE_BOLD);
  EXPECT_FALSE(f.PresRTF.CharFormatAt(f.PresRTF.FindText("plain")).dwEffects & CFE_BOLD);
  // A click on menu entry 2.
  Click(f, f.MenuImage2);
  EXPECT_EQ(CurrentPage, 2);
  expectPage(2);
  EXPECT_GE(f.PresRTF.FindText("Σελίδα 2"), 0);
  EXPECT_LT(f.PresRTF.FindText("Σελίδα 1"), 0);
  EXPECT_EQ(f.PresImage.GetPicture().Pixel(5, 5), PageColor(2));
  // The page shown again: nothing changes.
  f.PresRTF.SetText("changed");
  Click(f, f.MenuImage2);
  EXPECT_EQ(f.PresRTF.PlainText(), "changed");
  // Page 3 has no text: an empty box; page 4 no picture: the previous one is cleared.
  Click(f, f.MenuImage3);
  EXPECT_EQ(CurrentPage, 3);
  EXPECT_EQ(f.PresRTF.PlainText(), "");
  EXPECT_EQ(f.PresImage.GetPicture().Pixel(5, 5), PageColor(3));
  Click(f, f.MenuImage4);
  EXPECT_TRUE(f.PresImage.GetPicture().Empty());
  EXPECT_GE(f.PresRTF.FindText("Σελίδα 4"), 0);
  // A text without a final line break is shown the same.
  Click(f, f.MenuImage5);
  const std::string five = f.PresRTF.PlainText();
  Click(f, f.MenuImage6);
  const std::string six = f.PresRTF.PlainText();
  EXPECT_EQ(five.substr(0, 6), six.substr(0, 6));
  EXPECT_EQ(five.size(), six.size());
  // The last, taller entry at its bottom edge.
  ClickAt(f, 10, 104 + 36 * 8 + 45);
  EXPECT_EQ(CurrentPage, 9);
  expectPage(9);
  f.Hide();
}

// The numbers a text gives, as it writes them ("50.929"), in their order.
std::vector<std::string> Figures(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    if (!isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && (isdigit(static_cast<unsigned char>(text[end])) ||
                                 (text[end] == '.' && end + 1 < text.size() && isdigit(static_cast<unsigned char>(text[end + 1])))))
      ++end;
    out.push_back(text.substr(i, end - i));
    i = end;
  }
  return out;
}

// A count as a Greek text writes it, with a full stop between the thousands: 50929 as "50.929".
std::string Thousands(int32_t n) {
  std::string digits = std::to_string(n);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ".");
  return digits;
}

// The mail and web addresses a text gives, in their order.
std::vector<std::string> Addresses(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream words(text);
  for (std::string w; words >> w;) {
    while (!w.empty() && (w.back() == '.' || w.back() == ',')) w.pop_back();
    if (w.find('@') != std::string::npos || w.rfind("www.", 0) == 0 || w.find("://") != std::string::npos)
      out.push_back(w);
  }
  return out;
}

// The presentation of the sample disc as its window shows it: the figures of page 1 are the
// entry counts of the disc's own data, in words none, and page 9 gives the addresses that the
// dictionary's about box shows, and no others.
TEST_F(Quendra, ThePagesOfTheSampleDiscAreTrueOfIt) {
  SupplementList supplements;
  IndexSources disc;
  disc.BuiltIn = std::string(SAMPLE_DISC) + "\\Data\\VelmorI.tbo";
  LoadIndexesFrom(disc, supplements);
  auto count = [](const std::vector<IndexRecord>& index) {
    int32_t n = 0;
    while (n + 1 < IndexSlots && index[static_cast<size_t>(n) + 1].Number != 0) ++n;
    return n;
  };
  const int32_t english = count(EnglishIndex), greek = count(GreekIndex);
  ASSERT_GT(english, 0);
  rt::SetCurrentDir(SAMPLE_DISC);
  ui::SetParamsForTests({std::string(SAMPLE_DISC) + "\\"});
  TEntryForm f;
  f.ShowForm();
  ASSERT_EQ(CurrentPage, 1);
  const std::string first = f.PresRTF.PlainText();
  EXPECT_EQ(Figures(first), (std::vector<std::string>{Thousands(english), Thousands(greek)})) << first;
  EXPECT_EQ(first.find("χιλιάδ"), std::string::npos) << first;
  Click(f, f.MenuImage9);
  ASSERT_EQ(CurrentPage, 9);
  EXPECT_EQ(Addresses(f.PresRTF.PlainText()), (std::vector<std::string>{PublisherMailAddress, PublisherWebAddress}));
  f.Hide();
}

TEST_F(Quendra, MissingPresentationFilesLeaveEmptyPages) {
  Scratch s("nopages");
  rt::SetCurrentDir(s.Dir());
  ui::SetParamsForTests({});
  TEntryForm f;
  f.ShowForm();
  EXPECT_EQ(CurrentPage, 1);
  EXPECT_TRUE(f.MenuImage1.Visible());
  EXPECT_TRUE(f.MenuImage1.GetPicture().Empty());
  EXPECT_EQ(f.PresRTF.PlainText(), "");
  Click(f, f.MenuImage7);
  EXPECT_EQ(CurrentPage, 7);
  f.Hide();
}

// Both command captions are whole within their labels and clear of the close button.
TEST_F(Quendra, TheCommandCaptionsFitTheirLabels) {
  TEntryForm f;
  for (const ui::Label* label : {&f.InstallLabel, &f.UninstallLabel}) {
    EXPECT_LE(label->TextExtent().cx, label->Width()) << label->Text();
    EXPECT_LE(label->TextExtent().cy, label->Height()) << label->Text();
    EXPECT_LT(label->Left() + label->Width(), f.EntryClose_Button.Left()) << label->Text();
  }
}

TEST_F(Quendra, EnterAndEscEndTheProgram) {
  for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
    ui::SetParamsForTests({});
    TEntryForm f;
    f.ShowForm();
    f.EntryClose_Button.SetFocus();
    PostMessageW(f.EntryClose_Button.Handle(), WM_KEYDOWN, key, 1);
    PostMessageW(f.EntryClose_Button.Handle(), WM_KEYUP, key, 0xC0000001);
    for (int i = 0; i < 200 && !ui::Application::Get().Terminated(); ++i) {
      ui::Application::Get().ProcessMessages();
      Sleep(5);
    }
    EXPECT_TRUE(ui::Application::Get().Terminated()) << key;
    ui::Application::Get().ClearTerminated();
    f.Hide();
  }
}

class QuendraSetup : public Quendra {
 protected:
  void SetUp() override {
    Quendra::SetUp();
    DeleteDesktopFile("Velmoria.lnk");
    DeleteDesktopFile("uninst.bat");
    ini_ = rt::WindowsDir(WindowsDirCapacity) + "\\Velmor.ini";
  }
  void TearDown() override {
    DeleteDesktopFile("Velmoria.lnk");
    DeleteDesktopFile("uninst.bat");
    rt::RemoveFile(ini_);
    Quendra::TearDown();
  }
  // Installs the fixture disc at disc into target through the window's install command.
  void InstallThroughTheWindow(const std::string& disc, const std::string& target) {
    ui::SetParamsForTests({disc + "\\"});
    TEntryForm f;
    f.ShowForm();
    ASSERT_TRUE(f.InstallLabel.Visible());
    AnswerDialogs([&](ui::Form* form) {
      auto* d = dynamic_cast<TSelectCustomDirForm*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->Mode, "INSTALL");
      d->Dir_Edit.SetText(target);
      PostMessageW(d->BitBtn1.Handle(), BM_CLICK, 0, 0);
    });
    Click(f, f.InstallLabel);
    EXPECT_TRUE(f.InstallLabel.Visible());  // still offered
    EXPECT_EQ(rt::CurrentDir() + "\\", disc + "\\");
    f.Hide();
  }
  // Runs the uninstall from an installed copy at dir, answering the confirmation with `yes`
  // (the "Ναι" button) or Esc.
  void Uninstall(const std::string& appDir, bool yes, std::vector<std::string>* memoLines = nullptr) {
    ui::SetParamsForTests({appDir});
    // The dictionary's folder is current when it starts the program (a relative one the caller
    // makes current itself).
    if (appDir.size() > 1 && appDir[1] == ':') rt::SetCurrentDir(appDir);
    TEntryForm f;
    f.ShowForm();
    AnswerDialogs([&](ui::Form* form) {
      auto* c = dynamic_cast<TConfirmUninstallForm*>(form);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->Caption(), "Απεγκατάσταση Λεξικού");
      if (memoLines) *memoLines = c->Memo1.Lines();
      if (yes) {
        PostMessageW(c->BitBtn1.Handle(), BM_CLICK, 0, 0);
      } else {
        PostMessageW(c->BitBtn2.Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
      }
    });
    Click(f, f.InstallImage);  // the icon runs the offered command
    f.Hide();
    rt::SetCurrentDir(before_);
  }
  // The uninstall confirmed: no message, the program asked to end; true once the batch file has
  // run to its end and removed itself.
  bool UninstallConfirmed(const std::string& appDir) {
    Uninstall(appDir, true);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(ui::Application::Get().Terminated());
    ui::Application::Get().ClearTerminated();
    return WaitForBatch();
  }
  // Waits (bounded) for the batch file to remove itself.
  static bool WaitForBatch() {
    const std::string bat = GetDesktopDir() + "\\uninst.bat";
    for (int i = 0; i < 600; ++i) {
      if (!rt::FileExists(bat)) return true;
      Sleep(50);
    }
    return false;
  }
  std::string ini_;
};

TEST_F(QuendraSetup, InstallThroughTheWindowAndItsChecks) {
  Scratch s("winstall");
  MakeFixtureDisc(s.Path("disc"), {"a.txt"}, {"a.txt"});
  InstallThroughTheWindow(s.Path("disc"), s.Path("Velmoria"));
  EXPECT_EQ(messages, std::vector<std::string>{kDone});
  EXPECT_TRUE(rt::FileExists(s.Path("Velmoria\\Velmor.exe")));
  EXPECT_TRUE(rt::FileExists(s.Path("Velmoria\\Content\\a.txt")));
  // A disc without the program: the dialog's summary and then the second message.
  Scratch t("winstall2");
  MakeFixtureDisc(t.Path("disc"), {"a.txt"}, {"a.txt"});
  rt::SetAttributes(t.Path("disc\\Velmor.exe"), 0);
  rt::RemoveFile(t.Path("disc\\Velmor.exe"));
  InstallThroughTheWindow(t.Path("disc"), t.Path("Velmoria"));
  EXPECT_EQ(messages, (std::vector<std::string>{"Η εγκατάσταση παρουσίασε προβλήματα", kInstallProblems}));
  rt::SetAttributes(s.Path("Velmoria\\Velmor.exe"), 0);
}

TEST_F(QuendraSetup, CancelledInstallAndUninstallChangeNothing) {
  Scratch s("cancels");
  MakeFixtureDisc(s.Path("disc"), {"a.txt"}, {"a.txt"});
  {
    ui::SetParamsForTests({s.Path("disc") + "\\"});
    TEntryForm f;
    f.ShowForm();
    AnswerDialogs([&](ui::Form* form) {
      auto* d = dynamic_cast<TSelectCustomDirForm*>(form);
      ASSERT_NE(d, nullptr);
      d->Dir_Edit.SetText(s.Path("never"));
      PostMessageW(d->BitBtn2.Handle(), BM_CLICK, 0, 0);
    });
    Click(f, f.InstallImage);
    f.Hide();
  }
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(rt::DirectoryExists(s.Path("never")));
  // An installed copy whose uninstall is not confirmed.
  TSelectCustomDirForm d;
  AppDir = s.Path("disc") + "\\";
  AnswerDialogs([&](ui::Form*) {
    d.Dir_Edit.SetText(s.Path("inst"));
    PostMessageW(d.BitBtn1.Handle(), BM_CLICK, 0, 0);
  });
  d.Mode = "INSTALL";
  ASSERT_EQ(d.ShowModal(), ui::mrOk);
  const std::vector<std::string> tree = ListTree(s.Path("inst"));
  std::vector<std::string> lines;
  Uninstall(s.Path("inst") + "\\", false, &lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"Πρόκειται να απεγκατασταθεί ", "το Velmoria από το σκληρό ", "σας δίσκο. ",
                                             "", "Να συνεχιστεί η διαδικασία;"}));
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(ui::Application::Get().Terminated());
  EXPECT_EQ(ListTree(s.Path("inst")), tree);
  EXPECT_TRUE(rt::FileExists(GetDesktopDir() + "\\Velmoria.lnk"));
  EXPECT_FALSE(rt::FileExists(GetDesktopDir() + "\\uninst.bat"));
  rt::SetAttributes(s.Path("inst\\Velmor.exe"), 0);
}

TEST_F(QuendraSetup, UninstallRemovesTheInstallationAndEndsTheDictionary) {
  // The dictionary's title, and its caption while it translates through the clipboard.
  for (const std::string title : {"Velmoria", "Velmoria - Γρήγορη Μετάφραση"}) {
    SCOPED_TRACE(title);
    ScratchOnC s(title == "Velmoria" ? "uninstall" : "uninstall_quick");
    MakeFixtureDisc(s.Path("disc"), {"a.txt", "Sub\\", "b.txt"}, {"a.txt", "Sub\\b.txt"});
    // The dictionary on the disc: a window with that title that takes a moment to end.
    rt::SetAttributes(s.Path("disc\\Velmor.exe"), 0);
    rt::RemoveFile(s.Path("disc\\Velmor.exe"));
    ASSERT_TRUE(rt::CopyNewFile(BuildFile(VELMOR_PLACEHOLDER_EXE), s.Path("disc\\Velmor.exe")));
    rt::SetAttributes(s.Path("disc\\Velmor.exe"), rt::kAttrReadOnly);
    // A folder name with '%' and blanks: written "%%" the interpreter expands nothing.
    const std::string target = s.Path("Ve %PATH% lmoria 100%");
    messages.clear();
    InstallThroughTheWindow(s.Path("disc"), target);
    ASSERT_EQ(messages, std::vector<std::string>{kDone});
    ASSERT_TRUE(rt::FileExists(target + "\\Content\\Sub\\b.txt"));
    WriteAll(ini_, target + "\\Data\r\n");
    // The installed dictionary runs, and the batch file must wait for it to end.
    Program dictionary(target + "\\Velmor.exe", title == "Velmoria" ? "" : title, target);
    ASSERT_NE(dictionary.WaitForWindowTitled(title), nullptr);

    ASSERT_TRUE(UninstallConfirmed(target + "\\"));
    EXPECT_TRUE(dictionary.Ended(10000));
    EXPECT_FALSE(rt::DirectoryExists(target)) << testing::PrintToString(ListTree(target));
    EXPECT_FALSE(rt::FileExists(GetDesktopDir() + "\\Velmoria.lnk"));
    EXPECT_EQ(ReadAll(ini_), target + "\\Data\r\n");  // the ini file stays
    EXPECT_TRUE(rt::FileExists(s.Path("disc\\Data\\VelmorI.tbo")));  // the disc is untouched
  }
}

// The uninstall removes everything the installation wrote, and nothing else: the user's own files
// in the installation's folders stay, with the folders that hold them, and so do those around
// it. An installation keeps a record of what it wrote; one without (as older setups left it) is
// removed by its content list. Files from a real disc are read-only.
TEST_F(QuendraSetup, UninstallRemovesWhatTheInstallationWroteAndNothingElse) {
  struct Case {
    const char* name;
    bool record;                      // the installation keeps its record
    bool readOnlyDisc;
    std::vector<std::string> before;  // the user's files in the folder before the installation
    std::vector<std::string> after;   // and after it
    std::vector<std::string> left;    // what the uninstall leaves; nothing: the folder is gone
  };
  const Case cases[] = {
      {"plain", true, false, {}, {}, {}},
      {"plain, no record", false, false, {}, {}, {}},
      {"readonly", true, true, {}, {}, {}},
      {"readonly, no record", false, true, {}, {}, {}},
      // Files of the user's under names the installation writes: it refuses to overwrite them, and
      // the uninstall leaves them, with the user's folder Content\Sub; only the folder
      // Content\Sub\Έγγραφα was the installation's.
      {"installed names", true, true, {"Content\\a.txt", "Content\\Sub\\b.txt", "Data\\δικό μου.txt"}, {},
       {"Content\\", "Content\\Sub\\", "Content\\Sub\\b.txt", "Content\\a.txt", "Data\\", "Data\\δικό μου.txt"}},
      {"content", true, false, {"Content\\Thesis\\thesis.doc"}, {}, {"Content\\", "Content\\Thesis\\", "Content\\Thesis\\thesis.doc"}},
      {"content, no record", false, false, {"Content\\Thesis\\thesis.doc"}, {},
       {"Content\\", "Content\\Thesis\\", "Content\\Thesis\\thesis.doc"}},
      {"subfolder", true, true, {}, {"Content\\Sub\\Έγγραφα\\δικό μου.txt"},
       {"Content\\", "Content\\Sub\\", "Content\\Sub\\Έγγραφα\\", "Content\\Sub\\Έγγραφα\\δικό μου.txt"}},
      {"data, no record", false, true, {}, {"Data\\VelmorC.tbo", "Data\\VelmorIC.tbo", "Data\\notes.txt"},
       {"Data\\", "Data\\VelmorC.tbo", "Data\\VelmorIC.tbo", "Data\\notes.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchOnC s(c.name);
    const std::vector<std::string> files = {"a.txt", "Sub\\b.txt", "Sub\\Έγγραφα\\σημείωση.txt"};
    MakeFixtureDisc(s.Path("disc"), {"a.txt", "Sub\\", "b.txt", "Sub\\Έγγραφα\\", "σημείωση.txt"}, files);
    if (c.readOnlyDisc)
      for (const std::string& f : ListTree(s.Path("disc")))
        if (f.back() != '\\') rt::SetAttributes(s.Path("disc\\" + f), rt::kAttrReadOnly);
    const std::string target = s.Path("Χρήστης\\Velmoria");
    const Canaries canaries(target);
    auto writeOwn = [&](const std::vector<std::string>& own) {
      for (const std::string& f : own) {
        rt::ForceDirectories(target + "\\" + f.substr(0, f.find_last_of('\\')));
        WriteAll(target + "\\" + f, "the user's " + f);
      }
    };
    writeOwn(c.before);
    InstallThroughTheWindow(s.Path("disc"), target);
    ASSERT_TRUE(rt::FileExists(target + "\\Content\\Sub\\Έγγραφα\\σημείωση.txt"));
    EXPECT_EQ((rt::GetAttributes(target + "\\Data\\VelmorI.tbo") & rt::kAttrReadOnly) != 0, c.readOnlyDisc);
    writeOwn(c.after);
    if (!c.record) {
      ASSERT_TRUE(rt::RemoveFile(target + "\\Installed.tbo"));
    }
    // Without a record, and with nothing of the user's there, the whole tree goes.
    const bool wholeTree = !c.record && c.before.empty() && c.after.empty();
    const std::vector<BatchCommand> plan = PlanUninstall(target, GetDesktopDir()).commands;
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan[0], WaitForTheProgramsToEnd());
    EXPECT_EQ(std::vector<BatchCommand>(plan.begin() + 1, plan.end()) == WholeTreeCommands(target, GetDesktopDir()),
              wholeTree);

    ASSERT_TRUE(UninstallConfirmed(target + "\\"));
    if (c.left.empty()) {
      EXPECT_FALSE(rt::DirectoryExists(target)) << testing::PrintToString(ListTree(target));
    } else {
      EXPECT_EQ(ListTree(target), c.left);
    }
    for (const std::string& f : c.before) EXPECT_EQ(ReadAll(target + "\\" + f), "the user's " + f);
    for (const std::string& f : c.after) EXPECT_EQ(ReadAll(target + "\\" + f), "the user's " + f);
    EXPECT_EQ(canaries.Damaged(), std::vector<std::string>{});
  }
}

// Started with a relative folder (the dictionary's folder given as ".\\", or a name below the
// current folder), the uninstall removes that folder, and nothing of the same names on the
// desktop, where the batch file runs.
TEST_F(QuendraSetup, ARelativeFolderIsTheOneBelowTheCurrentFolder) {
  struct Case {
    const char* appDir;
    const char* current;  // relative to the installation's parent
    bool record;
  };
  for (const Case c : {Case{".\\", "Velmoria", true}, Case{".\\", "Velmoria", false}, Case{"Velmoria\\", ".", false},
                       Case{".\\Velmoria/", ".", true}}) {
    SCOPED_TRACE(std::string(c.appDir) + (c.record ? ", record" : ", no record"));
    ScratchOnC s("relative");
    MakeFixtureDisc(s.Path("disc"), {"a.txt", "Sub\\", "b.txt"}, {"a.txt", "Sub\\b.txt"});
    const std::string parent = s.Path("Χρήστης"), target = parent + "\\Velmoria";
    const Canaries canaries(target);
    InstallThroughTheWindow(s.Path("disc"), target);
    if (!c.record) {
      ASSERT_TRUE(rt::RemoveFile(target + "\\Installed.tbo"));
    }
    rt::SetCurrentDir(parent + "\\" + c.current);
    EXPECT_EQ(InstallationFolder(c.appDir), target);
    ASSERT_TRUE(UninstallConfirmed(c.appDir));
    EXPECT_FALSE(rt::DirectoryExists(target)) << testing::PrintToString(ListTree(target));
    EXPECT_EQ(canaries.Damaged(), std::vector<std::string>{});
  }
}

// The installation folder: the argument less its last character, absolute.
TEST(UninstallBatch, TheInstallationFolderIsTheArgumentLessItsLastCharacter) {
  for (const auto& [appDir, d] : std::vector<std::pair<std::string, std::string>>{
           {"C:\\Program Files\\Velmoria\\", "C:\\Program Files\\Velmoria"},
           {"C:\\Velmoria", "C:\\Velmori"},
           {"E:\\", "E:"},
           {"C:/Velmoria/", "C:\\Velmoria"},
           {"\\", ""},
           {"", ""}})
    EXPECT_EQ(InstallationFolder(appDir), d) << appDir;
}

// The user's own batch files named after the batch file's programs.
const char* const kOwnPrograms[] = {"ping.bat", "ping.cmd", "deltree.bat"};
struct OwnProgramsOnTheDesktop {
  ~OwnProgramsOnTheDesktop() {
    for (const char* name : kOwnPrograms) DeleteDesktopFile(name);
  }
};

// Batch files of the user's named after the batch file's programs, in its working folder (the
// desktop), take nothing over: every program it starts is named by its full path, and the
// uninstall runs to its end, in both forms (the whole tree's, without a record, starts deltree).
TEST_F(QuendraSetup, BatchFilesNamedAfterItsProgramsTakeNothingOver) {
  const std::string desk = GetDesktopDir();
  const OwnProgramsOnTheDesktop removedAfterwards;
  for (const bool record : {true, false}) {
    SCOPED_TRACE(record ? "record" : "no record");
    ScratchOnC s(record ? "own_programs_record" : "own_programs");
    const std::string marker = s.Path("taken over.txt");
    for (const char* name : kOwnPrograms) WriteAll(desk + "\\" + name, "@echo taken over>\"" + marker + "\"\r\n");
    MakeFixtureDisc(s.Path("disc"), {"a.txt"}, {"a.txt"});
    const std::string target = s.Path("Velmoria");
    InstallThroughTheWindow(s.Path("disc"), target);
    if (!record) {
      ASSERT_TRUE(rt::RemoveFile(target + "\\Installed.tbo"));
    }
    ASSERT_TRUE(UninstallConfirmed(target + "\\"));
    EXPECT_FALSE(rt::DirectoryExists(target)) << testing::PrintToString(ListTree(target));
    EXPECT_FALSE(rt::FileExists(marker));
  }
}

// The path as Windows resolves it ("." and ".." taken out, both separators as "\\").
std::string Resolved(const std::string& path) {
  wchar_t full[MAX_PATH * 2] = {};
  GetFullPathNameW(rt::Widen(path).c_str(), MAX_PATH * 2, full, nullptr);
  return rt::Narrow(full);
}

// True when path, resolved, is the folder dir or lies below it.
bool Within(const std::string& path, const std::string& dir) {
  const std::string full = Resolved(path);
  return full == dir || full.rfind(dir + "\\", 0) == 0;
}

// A record, or the content list of an installation without one, that names what lies outside the
// installation: climbing out with either separator, from the drive's root, or by a drive. The
// batch file names none of it, the uninstall changes none of it (not even a read-only bit), and it
// removes the installation all the same.
TEST_F(QuendraSetup, TheUninstallNamesNothingOutsideTheInstallation) {
  for (const bool record : {true, false}) {
    SCOPED_TRACE(record ? "record" : "content list");
    ScratchOnC s(record ? "outside_record" : "outside_list");
    MakeFixtureDisc(s.Path("disc"), {"a.txt", "Sub\\", "b.txt"}, {"a.txt", "Sub\\b.txt"});
    const std::string parent = s.Path("Χρήστης"), target = parent + "\\Velmoria";
    const Canaries canaries(target);
    InstallThroughTheWindow(s.Path("disc"), target);
    WriteAll(target + "\\Data\\VelmorC.tbo", "the user's entries");  // the listed form without a record
    const std::string byDrive = parent + "\\Sibling\\Content\\Velmor.htm";
    std::string fromRoot = (parent + "\\Sibling\\Data\\VelmorI.tbo").substr(2);
    std::replace(fromRoot.begin(), fromRoot.end(), '\\', '/');
    const std::string outside = "\r\n" + byDrive + "\r\n" + fromRoot + "\r\n";
    if (record) {
      WriteAll(target + "\\Installed.tbo", ReadAll(target + "\\Installed.tbo") +
                                               "../beside.txt\r\nContent/../../beside.txt\r\nData/../../../above.txt" +
                                               outside + "Content/x/../../../Empty\\\r\n../Empty\\\r\n");
    } else {
      ASSERT_TRUE(rt::RemoveFile(target + "\\Installed.tbo"));
      // File lines first, while the prefix is empty.
      WriteAll(target + "\\Content\\fil.tbo", "../../beside.txt\r\nSub/../../../beside.txt\r\n../../../above.txt" +
                                                 outside + ReadAll(target + "\\Content\\fil.tbo") +
                                                 "x/../../../Empty\\\r\n");
    }
    const std::string desk = GetDesktopDir();
    const UninstallPlan plan = PlanUninstall(target, desk);
    for (const BatchCommand& c : plan.commands) {
      const bool named = !c.path.empty();
      EXPECT_TRUE(!named || Within(c.path, target) || c.path == desk || c.path == desk + "\\uninst.bat")
          << c.command << " " << c.path;
    }
    for (const std::string& f : plan.files) EXPECT_TRUE(Within(f, target)) << f;

    ASSERT_TRUE(UninstallConfirmed(target + "\\"));
    EXPECT_EQ(ListTree(target), (std::vector<std::string>{"Data\\", "Data\\VelmorC.tbo"}));
    EXPECT_EQ(canaries.Damaged(), std::vector<std::string>{});
  }
}

// A Content or Data folder that is itself a link (to another installation, say) counts as the
// user's: the uninstall removes nothing through it and leaves the link, and the other
// installation stays whole; the rest of the installation goes.
TEST_F(QuendraSetup, TheUninstallRemovesNothingThroughALink) {
  struct Case {
    const char* linked;
    const char* other;  // the installation's other folder
    bool record;
  };
  for (const Case c : {Case{"Content", "Data", true}, Case{"Content", "Data", false}, Case{"Data", "Content", true},
                       Case{"Data", "Content", false}}) {
    SCOPED_TRACE(std::string(c.linked) + (c.record ? ", record" : ", no record"));
    ScratchOnC s(std::string("link_") + c.linked + (c.record ? "_record" : ""));
    MakeFixtureDisc(s.Path("disc"), {"a.txt", "Sub\\", "b.txt"}, {"a.txt", "Sub\\b.txt"});
    const std::string other = s.Path("Άλλο\\Velmoria"), target = s.Path("Χρήστης\\Velmoria");
    InstallThroughTheWindow(s.Path("disc"), other);
    InstallThroughTheWindow(s.Path("disc"), target);
    const std::vector<std::string> otherTree = ListTree(other);
    const std::string link = target + "\\" + c.linked;
    std::filesystem::remove_all(std::filesystem::path(rt::Widen(link)));
    const FolderLink linked(link, other + "\\" + c.linked);
    ASSERT_TRUE(linked.Made());
    if (!c.record) {
      ASSERT_TRUE(rt::RemoveFile(target + "\\Installed.tbo"));
    }

    ASSERT_TRUE(UninstallConfirmed(target + "\\"));
    EXPECT_EQ(ListTree(other), otherTree);
    const uint32_t attributes = rt::GetAttributes(link);
    EXPECT_TRUE(attributes != rt::kNoAttributes && (attributes & FILE_ATTRIBUTE_REPARSE_POINT));
    EXPECT_FALSE(rt::FileExists(target + "\\Velmor.exe"));
    EXPECT_FALSE(rt::DirectoryExists(target + "\\" + c.other));
    EXPECT_FALSE(rt::FileExists(target + "\\Installed.tbo"));
  }
}

// The command interpreter reads the batch file in the console's code page. A folder whose name
// that code page cannot spell (Greek letters on an English system, "€" or "«»" on a Greek one)
// is named by its short name, and removed on either system.
TEST_F(QuendraSetup, AFolderTheConsoleCannotSpellIsRemovedByItsShortName) {
  for (const char* name : {"Λεξικό Velmoria", "Τιμή € «Velmoria»"}) {
    SCOPED_TRACE(name);
    ScratchOnC s("names");
    MakeFixtureDisc(s.Path("disc"), {"Έγγραφα\\", "σημείωση.txt"}, {"Έγγραφα\\σημείωση.txt"});
    const std::string target = s.Path(name);
    InstallThroughTheWindow(s.Path("disc"), target);
    ASSERT_TRUE(rt::FileExists(target + "\\Content\\Έγγραφα\\σημείωση.txt"));
    WriteAll(target + "\\Data\\VelmorC.tbo", "the user's entries");  // the listed form too
    ASSERT_TRUE(UninstallConfirmed(target + "\\"));
    EXPECT_EQ(ListTree(target), (std::vector<std::string>{"Data\\", "Data\\VelmorC.tbo"}));
    EXPECT_FALSE(rt::FileExists(GetDesktopDir() + "\\Velmoria.lnk"));
  }
}

TEST_F(QuendraSetup, AnUnsafeOrEmptyFolderIsRefusedAndNothingIsTouched) {
  Scratch s("unsafe");
  WriteAll(GetDesktopDir() + "\\Velmoria.lnk", "a shortcut");
  for (const std::string& appDir :
       {s.Path("with \"quote\\"), s.Path("line\r\nbreak\\"), s.Path("lf\nonly\\"), std::string("\\"), std::string("")}) {
    // The label rule offers the install for these (no writable Velmor.exe); the uninstall runs
    // when called all the same.
    ui::SetParamsForTests({appDir});
    TEntryForm f;
    f.ShowForm();
    AnswerDialogs([&](ui::Form* form) {
      auto* c = dynamic_cast<TConfirmUninstallForm*>(form);
      ASSERT_NE(c, nullptr);
      PostMessageW(c->BitBtn1.Handle(), BM_CLICK, 0, 0);
    });
    f.UninstallLabelClick(f.UninstallLabel);
    EXPECT_EQ(messages, std::vector<std::string>{kUninstallProblems}) << appDir;
    EXPECT_FALSE(ui::Application::Get().Terminated());
    EXPECT_TRUE(rt::FileExists(GetDesktopDir() + "\\Velmoria.lnk"));
    EXPECT_FALSE(rt::FileExists(GetDesktopDir() + "\\uninst.bat"));
    f.Hide();
    rt::SetCurrentDir(before_);
  }
}

TEST(UninstallBatch, TheWholeTreeFormHasEighteenCommands) {
  const std::vector<BatchCommand> c = WholeTreeCommands("C:\\Program Files\\Velmoria", "C:\\Desk top");
  ASSERT_EQ(c.size(), 18u);
  const std::string d = "C:\\Program Files\\Velmoria";
  const std::vector<BatchCommand> firstPass = {
      {"rmdir /s /q", d + "\\Content"},       {"Erase", d + "\\Data\\VelmorDat.tbo"}, {"Erase", d + "\\Data\\VelmorEC.tbo"},
      {"Erase", d + "\\Data\\VelmorI.tbo"},  {"Erase", d + "\\Data\\VelmorSrt.tbo"}, {"rmdir /q", d + "\\Data"},
      {"Erase", d + "\\Velmor.exe"},          {"rmdir", d},                           {"cd", "C:\\Desk top"}};
  EXPECT_EQ(std::vector<BatchCommand>(c.begin(), c.begin() + 9), firstPass);
  EXPECT_EQ(c[13], (BatchCommand{"/y", d + "\\Content", rt::WindowsDir(MAX_PATH) + "\\COMMAND\\DELTREE.EXE"}));
  EXPECT_EQ(c[15], (BatchCommand{"del", d + "\\Velmor.exe"}));
  EXPECT_EQ(c[17], (BatchCommand{"Erase", "C:\\Desk top\\uninst.bat"}));
  EXPECT_EQ(WholeTreeCommands("E:", "D")[7], (BatchCommand{"rmdir", "E:"}));
}

// Each path in double quotes, '%' doubled; a path with a double quote or a line break is refused.
TEST(UninstallBatch, LinesQuoteThePathAndDoublePercent) {
  EXPECT_EQ(BatchFileLines({{"rmdir /s /q", "C:\\Program Files\\Velmoria\\Content"}, {"rmdir", "C:\\100%\\%x%"}}),
            (std::vector<std::string>{"rmdir /s /q \"C:\\Program Files\\Velmoria\\Content\"", "rmdir \"C:\\100%%\\%%x%%\""}));
  // A program by its full path, in double quotes, before its arguments; one named alone is refused.
  wchar_t system[MAX_PATH] = {};
  ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
  EXPECT_EQ(BatchFileLines({WaitForTheProgramsToEnd()}),
            std::vector<std::string>{"\"" + rt::Narrow(system) + "\\ping.exe\" -n 3 127.0.0.1 >nul"});
  EXPECT_EQ(BatchFileLines({{"/y", "C:\\a b", "C:\\100%\\x.exe"}}),
            std::vector<std::string>{"\"C:\\100%%\\x.exe\" /y \"C:\\a b\""});
  for (const char* program : {"ping.exe", "\\ping.exe", "system32\\ping.exe"})
    EXPECT_TRUE(BatchFileLines({{"-n 3 127.0.0.1 >nul", "", program}}).empty()) << program;
  for (const char* bad : {"C:\\a\"b", "C:\\a\nb", "C:\\a\rb"})
    EXPECT_TRUE(BatchFileLines({{"rmdir", "C:\\ok"}, {"rmdir", bad}}).empty()) << bad;
}

// Where the console's code page has no Greek letters, an existing Greek folder is named by its
// short name, plain ASCII; a missing one by its parent's form and its own name, which cannot be
// written there, so the uninstall refuses it.
TEST(UninstallBatch, AGreekPathIsNamedByItsShortFormWhereTheConsoleLacksGreek) {
  ScratchOnC s("console names");
  rt::ForceDirectories(s.Path("Λεξικό\\Data"));
  std::string name;
  ASSERT_TRUE(ConsoleName(s.Path("Λεξικό\\Data\\VelmorI.tbo"), name));
  if (GetOEMCP() == 737) {
    std::string greek;
    EXPECT_TRUE(ConsoleName(s.Path("Λεξικό\\Νέο"), greek));  // the Greek console spells it
  } else {
    for (char ch : name) EXPECT_LT(static_cast<unsigned char>(ch), 0x80) << name;
    EXPECT_EQ(name.substr(name.size() - 17), "\\Data\\VelmorI.tbo");
    wchar_t shortName[MAX_PATH];
    ASSERT_GT(GetShortPathNameW(rt::Widen(s.Path("Λεξικό")).c_str(), shortName, MAX_PATH), 0u);
    EXPECT_EQ(name, rt::Narrow(shortName) + "\\Data\\VelmorI.tbo");
    EXPECT_FALSE(ConsoleName(s.Path("Λεξικό\\Νέο"), name));
    EXPECT_TRUE(BatchFileLines({{"rmdir", s.Path("Λεξικό\\Νέο")}}).empty());
  }
}

}  // namespace
