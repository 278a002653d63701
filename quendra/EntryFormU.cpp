#include "EntryFormU.h"

#include <windows.h>

#include "Application.h"
#include "ConfirmUninstallFormU.h"
#include "Dialogs.h"
#include "EntryForm.h"
#include "Files.h"
#include "Folders.h"
#include "Params.h"
#include "SelectCustomDirFormU.h"
#include "Win32Text.h"
#include "WendleLib.h"

namespace L = forms::Entry;

int CurrentPage = 0;

namespace {
const char kInstallProblems[] = "Η διαδικασία εγκατάστασης παρουσίασε προβλήματα";
const char kUninstallProblems[] = "Η διαδικασία απεγκατάστασης παρουσίασε προβλήματα";

// The path as the command interpreter must read it: '%' doubled, so nothing is expanded.
std::string BatchPath(const std::string& path) {
  std::string out;
  for (char c : path) {
    out += c;
    if (c == '%') out += '%';
  }
  return out;
}

bool Unsafe(const std::string& path) { return path.find_first_of("\"\r\n") != std::string::npos; }

// The command interpreter reads a batch file in the console's (OEM) code page, not in code page
// 1253: a line is converted to it; false when a character has no place there (mended form: such
// a folder is refused like an unsafe one). ASCII lines come out unchanged.
bool ToConsoleCodePage(const std::string& line, std::string& out) {
  const std::wstring wide = rt::Widen(line);
  if (wide.empty()) {
    out.clear();
    return true;
  }
  BOOL lost = FALSE;
  const UINT cp = GetOEMCP();
  // UTF-8 (a console set to it) can name every character, and takes neither flags nor a lost flag.
  const bool utf8 = cp == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL* lostFlag = utf8 ? nullptr : &lost;
  const int n = WideCharToMultiByte(cp, flags, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                    lostFlag);  // 0 on failure
  if (n <= 0 || lost) return false;
  out.assign(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(cp, flags, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, lostFlag);
  return !lost;
}
}  // namespace

std::vector<std::string> UninstallBatchLines(const std::string& d, const std::string& desk) {
  if (Unsafe(d) || Unsafe(desk)) return {};
  struct Line {
    const char* command;
    std::string path;
  };
  const Line lines[] = {
      {"rmdir /s /q", d + "\\Content"},        {"Erase", d + "\\Data\\VelmorDat.tbo"},
      {"Erase", d + "\\Data\\VelmorEC.tbo"},   {"Erase", d + "\\Data\\VelmorI.tbo"},
      {"Erase", d + "\\Data\\VelmorSrt.tbo"},  {"rmdir /q", d + "\\Data"},
      {"Erase", d + "\\Velmor.exe"},           {"rmdir", d},
      {"cd", desk},                            {"rmdir /s /q", d + "\\Content"},
      {"rmdir /q", d + "\\Data"},              {"Erase", d + "\\Velmor.exe"},
      {"rmdir", d},                            {"deltree /y", d + "\\Content"},
      {"deltree /y", d + "\\Data"},            {"del", d + "\\Velmor.exe"},
      {"rmdir", d},                            {"Erase", desk + "\\uninst.bat"},
  };
  std::vector<std::string> out;
  for (const Line& l : lines) out.push_back(std::string(l.command) + " \"" + BatchPath(l.path) + "\"");
  return out;
}

TEntryForm::TEntryForm()
    : Form(L::Layout()),
      EntryImage(this, L::EntryImage()),
      DorvImage1(this, L::DorvImage1()),
      EntryLineImage(this, L::EntryLineImage()),
      DorvTitle(this, L::DorvTitle()),
      MenuImage1(this, L::MenuImage(1)), MenuImage2(this, L::MenuImage(2)), MenuImage3(this, L::MenuImage(3)),
      MenuImage4(this, L::MenuImage(4)), MenuImage5(this, L::MenuImage(5)), MenuImage6(this, L::MenuImage(6)),
      MenuImage7(this, L::MenuImage(7)), MenuImage8(this, L::MenuImage(8)), MenuImage9(this, L::MenuImage(9)),
      PresRTF(this, L::PresRTF(), {true, true, false, true}),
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
    std::unique_ptr<TSelectCustomDirForm> dialog;
    auto cleanup = [&] {
      dialog.reset();
      if (!AppDir.empty()) rt::SetCurrentDir(AppDir);
    };
    try {
      dialog = std::make_unique<TSelectCustomDirForm>();
      dialog->Mode = "INSTALL";
      const int result = dialog->ShowModal();
      SetFocus();
      SetForegroundWindow(hwnd_);
      const std::string folder = dialog->Dir_Edit.Text();
      if (result == ui::mrOk && !folder.empty() && !rt::FileExists(folder + "\\Velmor.exe"))
        ui::ShowMessage(kInstallProblems);
    } catch (...) {
      cleanup();
      throw;
    }
    cleanup();
  } catch (...) {
    ui::ShowMessage(kInstallProblems);
  }
}

void TEntryForm::UninstallLabelClick(ui::Control&) {
  try {
    std::unique_ptr<TConfirmUninstallForm> confirm;
    auto cleanup = [&] {
      confirm.reset();
      if (!AppDir.empty()) rt::SetCurrentDir(AppDir);
    };
    try {
      confirm = std::make_unique<TConfirmUninstallForm>();
      const int result = confirm->ShowModal();
      SetForegroundWindow(hwnd_);
      if (result == ui::mrOk) {
        try {
          const std::string d = AppDir.size() >= 2 ? AppDir.substr(0, AppDir.size() - 1) : std::string();
          const std::string desk = GetDesktopDir();
          std::vector<std::string> lines = UninstallBatchLines(d, desk);
          bool fits = true;
          for (std::string& line : lines) fits = fits && ToConsoleCodePage(line, line);
          if (!fits) lines.clear();
          // Nothing to remove, no desktop folder to write the batch file to, or a folder the
          // command interpreter cannot be given safely.
          if (d.empty() || desk.empty() || lines.empty()) {
            ui::ShowMessage(kUninstallProblems);
          } else {
            DeleteDesktopFile("Velmoria.lnk");
            const std::string batch = desk + "\\uninst.bat";
            rt::TextFile file = rt::TextFile::Rewrite(batch);
            for (const std::string& line : lines) file.WriteLine(line);
            file.Close();
            if (HWND dictionary = FindWindowW(nullptr, L"Velmoria")) PostMessageW(dictionary, WM_QUIT, 0, 0);
            // WinExec(batch, SW_HIDE), with the name converted from code page 1253 explicitly.
            std::wstring command = L"\"" + rt::Widen(batch) + L"\"";
            STARTUPINFOW si = {};
            si.cb = sizeof si;
            si.dwFlags = STARTF_USESHOWWINDOW;
            si.wShowWindow = SW_HIDE;
            PROCESS_INFORMATION pi = {};
            if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
              CloseHandle(pi.hThread);  // the result is not tested further
              CloseHandle(pi.hProcess);
            }
            ui::Application::Get().Terminate();
          }
        } catch (...) {
          ui::ShowMessage(kUninstallProblems);
        }
      }
    } catch (...) {
      cleanup();
      throw;
    }
    cleanup();
  } catch (...) {
    ui::ShowMessage(kUninstallProblems);
  }
}
