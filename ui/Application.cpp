#include "Application.h"

#include <commctrl.h>
#include <objbase.h>

#include <stdexcept>

#include "Dialogs.h"
#include "Form.h"
#include "Win32Text.h"

namespace ui {
namespace {
constexpr wchar_t kAppClass[] = L"VelmorApplication";
constexpr UINT kDialogOpened = WM_APP + 1;
}  // namespace

Application& Application::Get() {
  static Application app;
  return app;
}

void Application::Initialize() {
  if (hwnd_) return;
  // An empty floppy or disc drive is a failed call, not a system message box.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  CoInitialize(nullptr);  // the shell-link object needs COM; S_FALSE when already initialised
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&icc);
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = AppProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kAppClass;
  RegisterClassExW(&wc);
  hwnd_ = CreateWindowExW(WS_EX_TOOLWINDOW, kAppClass, rt::Widen(title_).c_str(), WS_POPUP, 0, 0, 0, 0, nullptr,
                          nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) throw std::runtime_error("Cannot create the application window");
}

void Application::SetTitle(const std::string& title) {
  title_ = title;
  if (hwnd_) SetWindowTextW(hwnd_, rt::Widen(title).c_str());
}

LRESULT CALLBACK Application::AppProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Application& app = Get();
  try {
    switch (msg) {
      case kDialogOpened:
        if (app.dialogHook_ && IsWindow(reinterpret_cast<HWND>(lp))) {
          OpenDialog d;
          d.hwnd = reinterpret_cast<HWND>(lp);
          d.form = dynamic_cast<Form*>(WinControl::FromHandle(d.hwnd));
          wchar_t buffer[4096] = {};
          GetWindowTextW(d.hwnd, buffer, 4096);
          d.caption = rt::Narrow(buffer);
          buffer[0] = 0;
          if (!d.form && GetDlgItem(d.hwnd, 0xFFFF)) GetDlgItemTextW(d.hwnd, 0xFFFF, buffer, 4096);
          d.text = rt::Narrow(buffer);
          DialogHook hook = app.dialogHook_;
          hook(d);
        }
        return 0;
      case WM_ACTIVATEAPP:
        app.AppActivation(wp != 0);
        return 0;
      default:
        break;
    }
  } catch (...) {
    app.HandleException(std::current_exception());
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

void Application::AnnounceDialog(HWND hwnd) {
  if (dialogHook_ && hwnd_) PostMessageW(hwnd_, kDialogOpened, 0, reinterpret_cast<LPARAM>(hwnd));
}

bool Application::PreTranslate(MSG& msg) {
  // Tab, Enter and Esc inside our forms: the dialog manager's keyboard handling.
  if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return false;
  HWND root = GetAncestor(msg.hwnd, GA_ROOT);
  if (!root || !dynamic_cast<Form*>(WinControl::FromHandle(root))) return false;
  return IsDialogMessageW(root, &msg) != 0;
}

bool Application::HandleMessage() {
  MSG msg;
  const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
  if (got == 0) {
    terminated_ = true;
    PostQuitMessage(static_cast<int>(msg.wParam));
    return false;
  }
  if (got < 0) return true;
  if (!PreTranslate(msg)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return true;
}

void Application::ProcessMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      terminated_ = true;
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (!PreTranslate(msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
}

void Application::Run() {
  terminated_ = false;
  if (mainForm_) mainForm_->ShowForm();
  while (!terminated_ && HandleMessage()) {
  }
  // The quit message was posted again for nested loops; take it off the queue.
  MSG msg;
  PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

void Application::Terminate() {
  terminated_ = true;
  PostQuitMessage(0);
}

void Application::ClearTerminated() {
  terminated_ = false;
  MSG msg;
  while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

void Application::Minimize() {
  if (mainForm_) ShowWindow(mainForm_->Handle(), SW_MINIMIZE);
}

void Application::Restore() {
  if (mainForm_) {
    ShowWindow(mainForm_->Handle(), SW_RESTORE);
    SetForegroundWindow(mainForm_->Handle());
  }
}

bool Application::Minimized() const { return mainForm_ && IsIconic(mainForm_->Handle()); }

void Application::HandleException(std::exception_ptr error) noexcept {
  // Runs inside a window procedure's catch: nothing may leave it.
  try {
    std::string text = "Unknown error";
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      text = e.what();
    } catch (...) {
    }
    if (OnException) {
      OnException(text);
      return;
    }
    MessageBox(text, title_, MB_OK | MB_ICONERROR);
  } catch (...) {
  }
}

void Application::FormGone(Form* form) {
  if (mainForm_ == form) mainForm_ = nullptr;
}

void Application::AppActivation(bool active) {
  if (active == active_) return;
  active_ = active;
  if (!active && OnDeactivate) OnDeactivate();
  if (active && OnActivate) OnActivate();
}

}  // namespace ui
