// Message boxes, and the watch that lets the dialog hook see system dialogs (message boxes,
// common dialogs) as they open.
#pragma once
#include <windows.h>

#include <string>

namespace ui {

// A message box with an OK button, captioned with the application's title.
void ShowMessage(const std::string& text);
// A message box with the given caption and MB_ flags; the answer (IDOK, IDYES, IDNO, ...).
int MessageBox(const std::string& text, const std::string& caption, UINT flags);

// While one lives, every system dialog that activates on this thread is announced to the
// application's dialog hook. Costs nothing when no hook is set.
class SystemDialogWatch {
 public:
  SystemDialogWatch();
  ~SystemDialogWatch();
  SystemDialogWatch(const SystemDialogWatch&) = delete;
  SystemDialogWatch& operator=(const SystemDialogWatch&) = delete;

 private:
  HHOOK hook_ = nullptr;
  SystemDialogWatch* outer_ = nullptr;
};

// For tests: presses the button with this id in a dialog (IDOK, IDCANCEL, IDYES, IDNO, ...).
void PressDialogButton(HWND dialog, int id);

}  // namespace ui
