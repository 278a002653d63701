#include "DirectoryControls.h"

#include "Folders.h"
#include "Win32Text.h"

namespace ui {
namespace {
char LowerDrive(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

DriveComboBox::DriveComboBox(WinControl* parent, const Props& props) : WinControl(parent) {
  color_ = clWindow;
  CreateHandle(L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0);
  Props p = props;
  p.bounds.height = 200;  // the height of a combo box is that of its open list
  Apply(p);
  bounds_.height = props.bounds.height;
  Fill();
  const std::string cur = rt::CurrentDir();
  if (!cur.empty()) {
    const char d = LowerDrive(cur[0]);
    for (size_t i = 0; i < drives_.size(); ++i)
      if (drives_[i] == d) {
        drive_ = d;
        SendMessageW(hwnd_, CB_SETCURSEL, i, 0);
      }
  }
}

void DriveComboBox::Fill() {
  drives_.clear();
  SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
  const DWORD mask = GetLogicalDrives();  // 0 on failure
  for (int i = 0; i < 26; ++i) {
    if (!(mask & (1u << i))) continue;
    const char letter = static_cast<char>('a' + i);
    std::wstring root = {static_cast<wchar_t>(L'A' + i), L':', L'\\'};
    std::wstring label;
    const UINT type = GetDriveTypeW(root.c_str());
    if (type == DRIVE_FIXED || type == DRIVE_RAMDISK) {
      wchar_t name[MAX_PATH + 1] = {};
      if (GetVolumeInformationW(root.c_str(), name, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0) && name[0])
        label = name;
    } else if (type == DRIVE_REMOTE) {
      label = L"network";
    }
    std::wstring text = {static_cast<wchar_t>(letter), L':'};
    if (!label.empty()) text += L" [" + label + L"]";
    drives_.push_back(letter);
    SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
}

void DriveComboBox::SetDrive(char drive) {
  drive = LowerDrive(drive);
  if (drive == drive_) return;
  for (size_t i = 0; i < drives_.size(); ++i) {
    if (drives_[i] != drive) continue;
    drive_ = drive;
    SendMessageW(hwnd_, CB_SETCURSEL, i, 0);
    if (dirList_) dirList_->SetDrive(drive);
    if (OnChange) OnChange(*this);
    return;
  }
}

bool DriveComboBox::HandleCommand(int code, LRESULT&) {
  if (code != CBN_SELCHANGE) return false;
  const int i = static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
  if (i >= 0 && i < static_cast<int>(drives_.size())) {
    const char d = drives_[i];
    if (d != drive_) {
      drive_ = d;
      if (dirList_ && !dirList_->SetDrive(d)) {
        // A drive without a readable folder (an empty disc drive): back to the list's drive.
        const char back = dirList_->Drive();
        drive_ = 0;
        SetDrive(back);
        return true;
      }
      if (OnChange) OnChange(*this);
    }
  }
  return true;
}

}  // namespace ui
