// The folder dialog TSelectCustomDirForm, which chooses the folder of the user's
// entries (modes "NULL" and "INVALID") or installs the dictionary into a chosen folder ("INSTALL"),
// and GetWindowsVersionCode. Compiled into both programs (library target selectdir).
#pragma once
#include <cstdint>
#include <string>

#include "BitBtn.h"
#include "DirectoryControls.h"
#include "Edit.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"

// The Windows version code 0..8 (1-3, 5 the 9x family, 4, 6-8 the NT family, 0 unknown) from the system's version information:
// platform id, major and minor version, the service-pack text.
uint8_t ClassifyWindowsVersion(uint32_t platformId, uint32_t major, uint32_t minor, const char* csdVersion);
// GetVersionExA (148-byte record) classified; 0 when it fails.
uint8_t GetWindowsVersionCode();

class TSelectCustomDirForm : public ui::Form {
 public:
  TSelectCustomDirForm();

  // Published fields, in declaration order (the tab order follows it).
  ui::Image Image1;
  ui::Memo MsgMemo;
  ui::Edit Dir_Edit;
  ui::Label Label1;
  ui::BitBtn BitBtn1;
  ui::BitBtn BitBtn2;
  ui::DriveComboBox DriveComboBox1;
  ui::DirectoryListBox DirectoryListBox1;
  ui::Image Image2;

  void FormShow(ui::Form& sender);
  void DirectoryListBox1Change(ui::Control& sender);
  void BitBtn1Click(ui::Control& sender);
  bool Install_Files();

  std::string Mode;  // "INSTALL", "NULL" or "INVALID"; compared exactly
};
