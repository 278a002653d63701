#include "SelectCustomDirFormU.h"

#include <windows.h>

#include <exception>
#include <vector>

#include "ContentList.h"
#include "Dialogs.h"
#include "Folders.h"
#include "ProgramNames.h"
#include "Screen.h"
#include "SelectCustomDirForm.h"
#include "WendleLib.h"

namespace L = forms::SelectCustomDir;

uint8_t ClassifyWindowsVersion(uint32_t platformId, uint32_t major, uint32_t minor, const char* csd) {
  if (platformId == VER_PLATFORM_WIN32_WINDOWS) {  // 1: Windows 9x
    if (major == 4 && minor == 0) return 1;
    if (major == 4 && minor == 10) return csd && csd[0] && csd[1] == 'A' ? 3 : 2;
    if (major == 4 && minor == 90) return 5;
    return 0;
  }
  if (platformId == VER_PLATFORM_WIN32_NT) {  // 2
    if (major <= 4) return 4;
    if (major == 5 && minor == 0) return 6;
    if (major == 5 && minor == 1) return 7;
    if (major == 6) return 8;
    return 0;
  }
  return 0;
}

uint8_t GetWindowsVersionCode() {
  OSVERSIONINFOA info = {};
  info.dwOSVersionInfoSize = sizeof info;  // 148 bytes
  if (!GetVersionExA(&info)) return 0;     // FALSE on failure
  return ClassifyWindowsVersion(info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion, info.szCSDVersion);
}

TSelectCustomDirForm::TSelectCustomDirForm()
    : Form(L::Layout()),
      Image1(this, L::Image1()),
      MsgMemo(this, L::MsgMemo(),
              ui::Memo::Options().ReadOnly().Border(false).WantReturns(false).Aligned(ui::Align::Center)),
      Dir_Edit(this, L::Dir_Edit()),
      Label1(this, L::Label1()),
      BitBtn1(this, L::BitBtn1()),
      BitBtn2(this, L::BitBtn2(), ui::BitBtnKind::Cancel),
      DriveComboBox1(this, L::DriveComboBox1()),
      DirectoryListBox1(this, L::DirectoryListBox1()),
      Image2(this, L::Image2()) {
  Image1.Transparent = true;
  Image2.Transparent = true;
  try {
    Image1.LoadFromResource(L::kNotePad);
    Image2.LoadFromResource(L::kComputer);
    BitBtn1.LoadGlyphFromResource(L::kOkGlyph);
    BitBtn2.LoadGlyphFromResource(L::kCancelGlyph);
  } catch (...) {
    // A program built without the pictures shows the dialog without them.
  }
  SetDefaultButton(&BitBtn1);
  SetCancelButton(&BitBtn2);
  DriveComboBox1.SetDirList(&DirectoryListBox1);
  OnShow = [this](ui::Form& f) { FormShow(f); };
  DirectoryListBox1.OnChange = [this](ui::Control& c) { DirectoryListBox1Change(c); };
  BitBtn1.OnClick = [this](ui::Control& c) { BitBtn1Click(c); };
  FireCreate();
}

void TSelectCustomDirForm::FormShow(ui::Form&) {
  try {
    if (Mode == "INSTALL") {
      SetCaption("Επιλογή φακέλου για εγκατάσταση λεξικού");
      Image2.Show();
      Image1.Hide();
      MsgMemo.SetText(
          "Παρακαλώ επιλέξτε το φάκελο του δίσκου σας στον οποίο θα εγκατασταθεί το λεξικό. "
          "Άμα θέλετε να εγκατασταθεί σε νέο φάκελο απλά πληκτρολογήστε τον στο χώρο από κάτω. "
          "Η διαδικασία της εγκατάστασης θα δημιουργήσει εικονίδιο για το λεξικό στην επιφάνεια εργασίας.");
    } else if (Mode == "NULL") {
      SetCaption("Επιλογή φακέλου για επεξεργασμένα λήμματα");
      Image1.Show();
      Image2.Hide();
      MsgMemo.SetText(
          "Για να επεξεργαστείτε λήμματα στο Velmoria πρέπει να ορίσετε στον υπολογιστή σας το φάκελο "
          "μέσα στον οποίο θα αποθηκεύονται οι τροποποιήσεις.\r\n\r\n"
          "Για δική σας ευκολία μπορείτε να κρατήσετε το φάκελο που προτείνεται παρακάτω.");
    } else if (Mode == "INVALID") {
      SetCaption("Επιλογή φακέλου για επεξεργασμένα λήμματα");
      Image1.Show();
      Image2.Hide();
      MsgMemo.SetText(
          "Ο φάκελος που έχει οριστεί για την αποθήκευση των επεξεργασμένων λημμάτων δεν είναι έγκυρος. "
          "Αν υπάρχουν ήδη επεξεργασμένα λήμματα πρέπει να ορίσετε το φάκελο που τα περιέχει ώστε το λεξικό "
          "να τα βρει. Αν δεν υπάρχουν τότε πρέπει να ορίσετε το φάκελο μέσα στον οποίο θα αποθηκεύονται αυτά "
          "που θα δημιουργήσετε.");
    }
    DriveComboBox1.SetDrive('c');
    if (GetWindowsVersionCode() == 8) Dir_Edit.SetText("C:\\Velmoria");
    else if (rt::DirectoryExists("C:\\Program Files")) Dir_Edit.SetText("C:\\Program Files\\Velmoria");
    else Dir_Edit.SetText("C:\\Velmoria");
    Dir_Edit.SetFocus();
    SetActiveControl(&Dir_Edit);
  } catch (...) {
  }
}

void TSelectCustomDirForm::DirectoryListBox1Change(ui::Control&) {
  try {
    Dir_Edit.SetText(DirectoryListBox1.Directory());
  } catch (...) {
  }
}

void TSelectCustomDirForm::BitBtn1Click(ui::Control&) {
  try {
    const std::string dir = Dir_Edit.Text();
    if (dir.empty()) {
      SetModalResult(ui::mrOk);
      return;
    }
    if (!rt::DirectoryExists(dir)) rt::ForceDirectories(dir);
    if (!rt::DirectoryExists(dir)) {
      ui::ShowMessage("Παρουσιάστηκε πρόβλημα κατά τη δημιουργία του φακέλου. Παρακαλώ επιλέξτε άλλο φάκελο");
      return;
    }
    if (Mode == "INSTALL") SetModalResult(Install_Files() ? ui::mrOk : ui::mrCancel);
    else SetModalResult(ui::mrOk);
  } catch (...) {
  }
}

bool TSelectCustomDirForm::Install_Files() {
  bool problems = false;
  auto track = [&problems](bool ok) {
    if (!ok) problems = true;
  };
  try {
    {
      // The installation ends with the arrow, whatever the cursor was.
      ui::CursorGuard hourglass(ui::Cursor::HourGlass, ui::Cursor::Arrow);
      std::string f = Dir_Edit.Text();
      if (!f.empty() && f.back() == '\\') f.pop_back();
      if (!AppDir.empty()) rt::SetCurrentDir(AppDir);
      // What this installation writes, relative to f, for the install record: the uninstall
      // removes only that, so a file or folder of the user's that was there already stays.
      std::vector<std::string> written;
      auto copy = [&](const std::string& from, const std::string& to) {
        const bool ok = rt::CopyNewFile(from, f + "\\" + to);
        if (ok) written.push_back(to);
        track(ok);
      };
      auto createDir = [&](const std::string& dir) {  // dir ends in "\"
        const bool ok = rt::CreateDir(f + "\\" + dir.substr(0, dir.size() - 1));
        if (ok) written.push_back(dir);
        track(ok);
      };
      std::exception_ptr stop;
      try {
        copy("Velmor.exe", "Velmor.exe");
        const uint32_t attributes = rt::GetAttributes(f + "\\Velmor.exe");
        rt::SetAttributes(f + "\\Velmor.exe", attributes & ~rt::kAttrReadOnly);
        createDir("Content\\");
        createDir("Data\\");
        for (const char* name : {"VelmorI.tbo", "VelmorDat.tbo", "VelmorEC.tbo", "VelmorSrt.tbo"})
          copy(std::string("Data\\") + name, std::string("Data\\") + name);
        if (rt::FileExists("Content\\fil.tbo")) {
          ReadContentList(
              "content\\fil.tbo", [&](const std::string& folder) { createDir("Content\\" + folder); },
              [&](const std::string& file) { copy("content\\" + file, "Content\\" + file); });
          // The installed copy keeps its content list: the uninstall of an installation without
          // a record reads there what was installed.
          if (!rt::FileExists(f + "\\Content\\fil.tbo")) copy("content\\fil.tbo", "Content\\fil.tbo");
        }
      } catch (...) {
        stop = std::current_exception();
      }
      // What was copied before an error stays, and so does its record.
      if (!written.empty()) {
        try {
          AppendInstallRecord(f, written);
        } catch (...) {
          track(false);
        }
      }
      if (stop) std::rethrow_exception(stop);
      CreateDesktopShortcut(f + "\\Velmor.exe", "", f, kShortcutName);
    }
    if (!problems)
      ui::ShowMessage(
          "Η εγκατάσταση ολοκληρώθηκε επιτυχώς. Για την εκκίνηση του Velmoria μπορείτε πλέον να "
          "χρησιμοποιείτε το εικονίδιο στην επιφάνεια εργασίας.");
    else
      ui::ShowMessage("Η εγκατάσταση παρουσίασε προβλήματα");
    return true;
  } catch (...) {
    return false;
  }
}
