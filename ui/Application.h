// The application object: title, main form, message loop, terminate, minimise and restore,
// deactivation, hints, the standard error report, and the hook by which tests answer the modal
// dialogs and message boxes that the program opens.
#pragma once
#include <windows.h>

#include <exception>
#include <functional>
#include <string>

namespace ui {

class Control;
class Form;
class WinControl;

// A modal window that just opened: one of our forms, or a system dialog (message box, print
// dialog). Tests get it through the dialog hook and answer it; the program's code runs as it
// would for a user.
struct OpenDialog {
  HWND hwnd = nullptr;
  Form* form = nullptr;  // null for a system dialog
  std::string caption;
  std::string text;      // a message box's message
};

class Application {
 public:
  static Application& Get();

  // COM, the common controls and the window classes; once, before the first form.
  void Initialize();

  void SetTitle(const std::string& title);
  std::string Title() const { return title_; }
  std::string HelpFile;
  int HintPause = 500;       // ms before a hint shows
  int HintHidePause = 2500;  // ms a hint stays

  // The first form shown by Run, whose closing ends the program.
  void SetMainForm(Form* form) { mainForm_ = form; }
  Form* MainForm() const { return mainForm_; }

  // Shows the main form and runs the message loop until Terminate or WM_QUIT.
  void Run();
  // One message: waits for it, dispatches it; false when WM_QUIT arrived (it is posted again).
  bool HandleMessage();
  // Dispatches what is waiting, without waiting.
  void ProcessMessages();
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Tests: forgets a Terminate and takes its WM_QUIT off the queue, so that more forms can run
  // in the same process.
  void ClearTerminated();
  void Minimize();
  void Restore();
  bool Minimized() const;  // the main form is minimised

  // The program loses or gains the activation (another program became active, or it came back).
  std::function<void()> OnDeactivate;
  std::function<void()> OnActivate;

  // The standard error report: a message box with the exception's text.
  void HandleException(std::exception_ptr error) noexcept;
  std::function<void(const std::string& text)> OnException;  // replaces the message box (tests)

  // Tests: called with every modal window that opens, from inside its modal loop.
  using DialogHook = std::function<void(const OpenDialog&)>;
  void SetDialogHook(DialogHook hook) { dialogHook_ = std::move(hook); }
  bool HasDialogHook() const { return static_cast<bool>(dialogHook_); }
  // Tells the hook (later, from the message loop) that hwnd opened.
  void AnnounceDialog(HWND hwnd);

  // The hidden window that carries the application's title.
  HWND Handle() const { return hwnd_; }

  // Called by the class library.
  void FormGone(Form* form);
  void AppActivation(bool active);
  void HintTarget(Control* control, WinControl* parent);
  void ControlGone(Control* control);
  // Takes the hint off the screen (a menu opens over it); it shows again when the mouse comes
  // onto a control anew.
  void CancelHint();
  // The tooltip window of the hints (null until the first hint shows).
  HWND HintHandle() const;

 private:
  Application() = default;
  static LRESULT CALLBACK AppProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  bool PreTranslate(MSG& msg);

  HWND hwnd_ = nullptr;
  std::string title_;
  Form* mainForm_ = nullptr;
  bool terminated_ = false;
  bool active_ = true;
  DialogHook dialogHook_;
};

}  // namespace ui
