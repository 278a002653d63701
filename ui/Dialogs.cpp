#include "Dialogs.h"

#include "Application.h"
#include "Win32Text.h"

namespace ui {
namespace {

SystemDialogWatch* current = nullptr;
HWND announced = nullptr;

LRESULT CALLBACK WatchProc(int code, WPARAM wp, LPARAM lp) {
  if (code == HCBT_ACTIVATE) {
    HWND hwnd = reinterpret_cast<HWND>(wp);
    wchar_t cls[16] = {};
    GetClassNameW(hwnd, cls, 16);
    if (hwnd != announced && lstrcmpW(cls, L"#32770") == 0) {
      announced = hwnd;
      Application::Get().AnnounceDialog(hwnd);
    }
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

}  // namespace

SystemDialogWatch::SystemDialogWatch() : outer_(current) {
  if (!Application::Get().HasDialogHook()) return;
  hook_ = SetWindowsHookExW(WH_CBT, WatchProc, nullptr, GetCurrentThreadId());  // NULL on failure
  current = this;
}

SystemDialogWatch::~SystemDialogWatch() {
  if (hook_) UnhookWindowsHookEx(hook_);
  if (hook_) current = outer_;
}

int MessageBox(const std::string& text, const std::string& caption, UINT flags) {
  SystemDialogWatch watch;
  HWND owner = GetActiveWindow();
  return MessageBoxW(owner, rt::Widen(text).c_str(), rt::Widen(caption).c_str(), flags | MB_TASKMODAL);
}

void ShowMessage(const std::string& text) { MessageBox(text, Application::Get().Title(), MB_OK); }

void PressDialogButton(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

}  // namespace ui
