// Hints: one tooltip window for the whole program, shown by hand (tracking) for the control under
// the mouse, so that graphic controls, which have no window, get their hints as windows do.
// The mouse moves of our controls tell which control is under the mouse (Application::HintTarget);
// after HintPause the control's hint shows below the cursor, after HintHidePause it goes. A poll
// follows the cursor where it moves without a mouse move reaching us.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "Application.h"
#include "Control.h"
#include "Win32Text.h"

namespace ui {
namespace {

constexpr int kPollMs = 100;
constexpr int kBelowCursor = 20;  // the hint's distance below the cursor's hot spot

// For the control under the mouse: no hint, waiting for HintPause, shown, or shown and gone
// again after HintHidePause (then it shows again only for another text).
enum class Phase { Idle, Waiting, Shown, Expired };

struct HintState {
  HWND tip = nullptr;
  Control* target = nullptr;
  Phase phase = Phase::Idle;
  std::string shownText;  // in Shown and Expired
  UINT_PTR showTimer = 0, hideTimer = 0, pollTimer = 0;
};
HintState hint;

void Stop(UINT_PTR& timer) {
  if (timer) KillTimer(nullptr, timer);
  timer = 0;
}

std::string HintOf(const Control* c) { return c && c->ShowHint ? c->Hint : std::string(); }

// The control's place on the screen, and whether it is on the screen at all.
bool ScreenRect(const Control* c, RECT& r) {
  if (auto* w = dynamic_cast<const WinControl*>(c)) {
    if (!w->Handle() || !IsWindowVisible(w->Handle())) return false;
    return GetWindowRect(w->Handle(), &r) != 0;
  }
  const WinControl* parent = c->Parent();
  if (!c->Visible() || !parent || !parent->Handle() || !IsWindowVisible(parent->Handle())) return false;
  const Bounds& b = c->GetBounds();
  POINT corner = {b.left, b.top};
  ClientToScreen(parent->Handle(), &corner);
  r = {corner.x, corner.y, corner.x + b.width, corner.y + b.height};
  return true;
}

bool MouseOver(const Control* c) {
  RECT r;
  POINT pt;
  return c && ScreenRect(c, r) && GetCursorPos(&pt) && PtInRect(&r, pt);
}

TOOLINFOW Tool() {
  TOOLINFOW ti = {};
  ti.cbSize = TTTOOLINFOW_V2_SIZE;
  ti.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  ti.hwnd = Application::Get().Handle();
  ti.uId = 1;
  return ti;
}

void EnsureTip() {
  if (hint.tip) return;
  hint.tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                             0, 0, 0, 0, Application::Get().Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!hint.tip) return;  // no tooltip window: hints are not shown
  TOOLINFOW ti = Tool();
  ti.lpszText = const_cast<wchar_t*>(L"");
  SendMessageW(hint.tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  // A width limit makes the tooltip break lines, at CR LF too.
  SendMessageW(hint.tip, TTM_SETMAXTIPWIDTH, 0, GetSystemMetrics(SM_CXSCREEN) / 2);
}

// Takes the tooltip off the screen; the phase is the caller's.
void Hide() {
  Stop(hint.showTimer);
  Stop(hint.hideTimer);
  if (hint.phase == Phase::Shown && hint.tip) {
    TOOLINFOW ti = Tool();
    SendMessageW(hint.tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&ti));
  }
}

void Forget() {
  Hide();
  Stop(hint.pollTimer);
  hint.target = nullptr;
  hint.phase = Phase::Idle;
  hint.shownText.clear();
}

void CALLBACK HideNow(HWND, UINT, UINT_PTR, DWORD) {
  Hide();
  hint.phase = Phase::Expired;
}

void Show();

// Timer procedures are called by the system: nothing may unwind through it.
void CALLBACK ShowNow(HWND, UINT, UINT_PTR, DWORD) {
  try {
    Show();
  } catch (...) {
    hint.phase = Phase::Idle;
  }
}

void Show() {
  Stop(hint.showTimer);
  hint.phase = Phase::Idle;
  const std::string text = HintOf(hint.target);
  if (text.empty() || !MouseOver(hint.target)) return;
  EnsureTip();
  if (!hint.tip) return;
  std::wstring wide = rt::Widen(text);
  TOOLINFOW ti = Tool();
  ti.lpszText = wide.data();
  SendMessageW(hint.tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
  POINT pt;
  GetCursorPos(&pt);
  SendMessageW(hint.tip, TTM_TRACKPOSITION, 0, MAKELPARAM(pt.x, pt.y + kBelowCursor));
  SendMessageW(hint.tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
  hint.phase = Phase::Shown;
  hint.shownText = text;
  hint.hideTimer = SetTimer(nullptr, 0, static_cast<UINT>(Application::Get().HintHidePause), HideNow);
}

void Wait() {
  Stop(hint.showTimer);
  hint.phase = Phase::Waiting;
  hint.showTimer = SetTimer(nullptr, 0, static_cast<UINT>(Application::Get().HintPause), ShowNow);
}

// The control of ours under the cursor: a graphic control, or the window there; or null.
Control* ControlUnderCursor() {
  POINT pt;
  if (!GetCursorPos(&pt)) return nullptr;
  HWND h = WindowFromPoint(pt);
  WinControl* w = WinControl::FromHandle(h);
  if (!w) return nullptr;
  ScreenToClient(h, &pt);
  GraphicControl* g = w->GraphicAt(pt.x, pt.y, true);
  return g ? static_cast<Control*>(g) : w;
}

// The cursor can leave a control without a mouse move reaching us (onto another program, or when
// windows move under it): the hint then goes, or passes to the control now under the cursor.
void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
  try {
    Control* under = ControlUnderCursor();
    if (under == hint.target) return;
    Forget();
    if (under) Application::Get().HintTarget(under, under->Parent());
  } catch (...) {
  }
}

}  // namespace

void Application::HintTarget(Control* control, WinControl*) {
  if (control == hint.target) {
    // The same control: its hint may have changed since (a list shows the item under the mouse).
    const std::string text = HintOf(control);
    switch (hint.phase) {
      case Phase::Idle:
        if (!text.empty()) Wait();
        break;
      case Phase::Waiting:
        break;  // the show takes the text as it is then
      case Phase::Shown:
      case Phase::Expired:
        if (text == hint.shownText) break;
        Hide();
        hint.phase = Phase::Idle;
        if (!text.empty()) Wait();
        break;
    }
    return;
  }
  Forget();
  if (!control) return;
  hint.target = control;
  hint.pollTimer = SetTimer(nullptr, 0, kPollMs, Poll);
  if (!HintOf(control).empty()) Wait();
}

void Application::ControlGone(Control* control) {
  if (control == hint.target) Forget();
}

void Application::CancelHint() { Forget(); }

HWND Application::HintHandle() const { return hint.tip; }

}  // namespace ui
