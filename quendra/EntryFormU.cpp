#include "EntryFormU.h"

#include <windows.h>

#include <vector>

#include "Application.h"
#include "ConfirmUninstallFormU.h"
#include "Dialogs.h"
#include "EntryForm.h"
#include "Files.h"
#include "Folders.h"
#include "Params.h"
#include "ProgramNames.h"
#include "SelectCustomDirFormU.h"
#include "UninstallBatch.h"
#include "Win32Text.h"
#include "WendleLib.h"

namespace L = forms::Entry;

int CurrentPage = 0;

namespace {
const char kInstallProblems[] = "Η διαδικασία εγκατάστασης παρουσίασε προβλήματα";
const char kUninstallProblems[] = "Η διαδικασία απεγκατάστασης παρουσίασε προβλήματα";

// Sets the current folder back to AppDir (unless that is empty) when it goes.
struct BackToAppDir {
  ~BackToAppDir() {
    if (!AppDir.empty()) rt::SetCurrentDir(AppDir);
  }
};

// The dialog of a setup command, created with no owner. On every way out of the command it is
// freed, and then the current folder, which the folder dialog moves, is AppDir again (also when
// creating the dialog failed).
template <class Dialog>
class CommandDialog {
 public:
  Dialog* operator->() const { return dialog_.get(); }

 private:
  BackToAppDir back_;  // declared first, so it goes last
  std::unique_ptr<Dialog> dialog_ = std::make_unique<Dialog>();
};

// WinExec(command, SW_HIDE), with the name converted from code page 1253 explicitly, started in
// the folder `dir`: the command interpreter and its console keep their starting folder as their
// current one while they run, and a folder that is current in a process cannot be removed. The
// outcome is not looked at.
void StartHidden(const std::string& file, const std::string& dir) {
  std::wstring command = L"\"" + rt::Widen(file) + L"\"";
  STARTUPINFOW si = {};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION pi = {};
  if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, rt::Widen(dir).c_str(), &si,
                     &pi)) {
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
}
}  // namespace

TEntryForm::TEntryForm()
    : Form(L::Layout()),
      EntryImage(this, L::EntryImage()),
      DorvImage1(this, L::DorvImage1()),
      EntryLineImage(this, L::EntryLineImage()),
      DorvTitle(this, L::DorvTitle()),
      MenuImage1(this, L::MenuImage(1)), MenuImage2(this, L::MenuImage(2)), MenuImage3(this, L::MenuImage(3)),
      MenuImage4(this, L::MenuImage(4)), MenuImage5(this, L::MenuImage(5)), MenuImage6(this, L::MenuImage(6)),
      MenuImage7(this, L::MenuImage(7)), MenuImage8(this, L::MenuImage(8)), MenuImage9(this, L::MenuImage(9)),
      PresRTF(this, L::PresRTF(), ui::RichEdit::Options()),
      PresImage(this, L::PresImage()),
      InstallImage(this, L::InstallImage()),
      InstallLabel(this, L::InstallLabel()),
      UninstallLabel(this, L::UninstallLabel()),
      EntryClose_Button(this, L::EntryClose_Button()) {
  EntryImage.Stretch = true;
  DorvImage1.Transparent = true;
  EntryLineImage.Stretch = true;
  DorvTitle.Transparent = false;
  DorvTitle.Alignment = ui::Align::Center;
  DorvTitle.AutoSize = false;
  InstallImage.Transparent = true;
  for (int n = 1; n <= 9; ++n) {
    MenuImage(n).Transparent = true;
    MenuImage(n).OnClick = [this](ui::Control& c) { DorvMenu(c); };
  }
  try {
    EntryImage.LoadFromResource(L::kBackground);
    DorvImage1.LoadFromResource(L::kLogo);
    EntryLineImage.LoadFromResource(L::kRule);
    InstallImage.LoadFromResource(L::kInstallIcon);
    EntryClose_Button.LoadGlyphFromResource(L::kCloseGlyph);
  } catch (...) {
    // Without its pictures the window still works.
  }
  SetDefaultButton(&EntryClose_Button);
  SetCancelButton(&EntryClose_Button);
  SetActiveControl(&EntryClose_Button);
  OnShow = [this](ui::Form& f) { FormShow(f); };
  InstallImage.OnClick = [this](ui::Control& c) { InstallImageClick(c); };
  InstallLabel.OnClick = [this](ui::Control& c) { InstallLabelClick(c); };
  UninstallLabel.OnClick = [this](ui::Control& c) { UninstallLabelClick(c); };
  EntryClose_Button.OnClick = [this](ui::Control& c) { EntryClose_ButtonClick(c); };
  CurrentPage = 0;
  FireCreate();
}

TEntryForm::~TEntryForm() { FireDestroy(); }

ui::Image& TEntryForm::MenuImage(int n) {
  ui::Image* menus[] = {&MenuImage1, &MenuImage2, &MenuImage3, &MenuImage4, &MenuImage5,
                        &MenuImage6, &MenuImage7, &MenuImage8, &MenuImage9};
  return *menus[n - 1];
}

void TEntryForm::ApplyLabelRule() {
  // A missing file gives all bits set, which counts as read-only: the dictionary runs from the disc.
  const uint32_t attributes = rt::GetAttributes(AppDir + "Velmor.exe");
  const bool fromDisc = (attributes & rt::kAttrReadOnly) != 0;
  InstallLabel.SetVisible(fromDisc);
  UninstallLabel.SetVisible(!fromDisc);
}

void TEntryForm::FormShow(ui::Form&) {
  try {
    AppDir = ui::ParamStr(1);
    ApplyLabelRule();
    for (int n = 1; n <= 9; ++n) {
      MenuPictures[n] = std::make_unique<MenuPicturePair>();
      PageTexts[n] = std::make_unique<ui::StringList>();
      PagePictures[n] = std::make_unique<ui::Picture>();
    }
    for (int n = 1; n <= 9; ++n) {
      const std::string base = "content\\";
      const std::string num = std::to_string(n);
      if (rt::FileExists(base + "menu" + num + ".bmp")) MenuPictures[n]->normal.LoadFromFile(base + "menu" + num + ".bmp");
      if (rt::FileExists(base + "menu" + num + "c.bmp"))
        MenuPictures[n]->selected.LoadFromFile(base + "menu" + num + "c.bmp");
      if (rt::FileExists(base + "dorv" + num + ".rtf")) PageTexts[n]->LoadFromFile(base + "dorv" + num + ".rtf");
      if (rt::FileExists(base + "dorv" + num + ".bmp")) PagePictures[n]->LoadFromFile(base + "dorv" + num + ".bmp");
    }
    DorvakisShow();
  } catch (...) {
  }
}

void TEntryForm::DorvakisShow() {
  try {
    ApplyLabelRule();
    DorvTitle.Show();
    PresImage.Show();
    DorvTitle.SetText("Τίτλοι");
    for (int n = 1; n <= 9; ++n) MenuImage(n).Show();
    for (int n = 1; n <= 9; ++n) MenuImage(n).SetPicture(MenuPictures[n]->normal);
    PresImage.SetLeft(495);
    PresRTF.SetTop(84);
    PresRTF.SetHeight(321);
    PresRTF.Show();
    PresRTF.Clear();
    PresRTF.SetWidth(0);
    PresRTF.SetLeft(349);
    for (int i = 0; i < 47; ++i) {
      PresRTF.SetLeft(PresRTF.Left() - 3);
      PresRTF.SetWidth(PresRTF.Width() + 6);
    }
    CurrentPage = 0;
    DorvMenu(MenuImage1);
  } catch (...) {
  }
}

void TEntryForm::DorvMenu(ui::Control& sender) {
  try {
    const int n = sender.Tag;
    if (n == CurrentPage) return;
    if (n < 1 || n > 9) return;
    MenuImage(n).SetPicture(MenuPictures[n]->selected);
    if (CurrentPage >= 1 && CurrentPage <= 9) MenuImage(CurrentPage).SetPicture(MenuPictures[CurrentPage]->normal);
    PresRTF.Clear();
    ui::MemoryStream stream;
    PageTexts[n]->SaveToStream(stream);
    stream.SetPosition(0);
    PresRTF.LoadFromStream(stream);
    PresImage.SetPicture(*PagePictures[n]);
    CurrentPage = n;
  } catch (...) {
  }
}

void TEntryForm::InstallImageClick(ui::Control& sender) {
  try {
    if (InstallLabel.Visible()) InstallLabelClick(sender);
    else UninstallLabelClick(sender);
  } catch (...) {
  }
}

void TEntryForm::EntryClose_ButtonClick(ui::Control&) { ui::Application::Get().Terminate(); }

void TEntryForm::InstallLabelClick(ui::Control&) {
  try {
    CommandDialog<TSelectCustomDirForm> dialog;
    dialog->Mode = "INSTALL";
    const int result = dialog->ShowModal();
    SetFocus();
    SetForegroundWindow(hwnd_);
    const std::string folder = dialog->Dir_Edit.Text();
    if (result == ui::mrOk && !folder.empty() && !rt::FileExists(folder + "\\Velmor.exe"))
      ui::ShowMessage(kInstallProblems);
  } catch (...) {
    ui::ShowMessage(kInstallProblems);
  }
}

void TEntryForm::UninstallLabelClick(ui::Control&) {
  try {
    CommandDialog<TConfirmUninstallForm> confirm;
    const int result = confirm->ShowModal();
    SetForegroundWindow(hwnd_);
    if (result == ui::mrOk) RemoveInstallation();
  } catch (...) {
    ui::ShowMessage(kUninstallProblems);
  }
}

void TEntryForm::RemoveInstallation() {
  try {
    // Absolute before anything is written or erased: the batch file runs on the desktop.
    const std::string d = InstallationFolder(AppDir);
    const std::string desk = GetDesktopDir();
    // Nothing to remove, no desktop folder for the batch file, or a path that the command
    // interpreter cannot be given: nothing is touched.
    const UninstallPlan plan = d.empty() || desk.empty() ? UninstallPlan() : PlanUninstall(d, desk);
    const std::vector<std::string> lines = BatchFileLines(plan.commands);
    if (lines.empty()) {
      ui::ShowMessage(kUninstallProblems);
      return;
    }
    DeleteDesktopFile(kShortcutName);
    const std::string batch = desk + "\\uninst.bat";
    rt::TextFile file = rt::TextFile::Rewrite(batch);
    for (const std::string& line : lines) file.WriteLine(line);
    file.Close();
    // Files copied from a disc are read-only, and Erase leaves a read-only file alone.
    for (const std::string& f : plan.files) {
      const uint32_t attributes = rt::GetAttributes(f);
      if (attributes != rt::kNoAttributes && (attributes & rt::kAttrReadOnly))
        rt::SetAttributes(f, attributes & ~rt::kAttrReadOnly);
    }
    // The dictionary's window has its title, or, while it translates through the clipboard, its
    // quick-translation caption; left running, it would keep its files from being deleted.
    HWND dictionary = FindWindowW(nullptr, rt::Widen(kAppTitle).c_str());
    if (!dictionary) dictionary = FindWindowW(nullptr, rt::Widen(kAutoTranslateCaption).c_str());
    if (dictionary) PostMessageW(dictionary, WM_QUIT, 0, 0);
    // Started on the desktop, where it lies: outside the installation, which it removes.
    StartHidden(batch, desk);
    ui::Application::Get().Terminate();
  } catch (...) {
    ui::ShowMessage(kUninstallProblems);
  }
}
