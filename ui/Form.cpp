#include "Form.h"

#include <vector>

#include "Application.h"
#include "Win32Text.h"

namespace ui {
namespace {

DWORD StyleOf(const FormLayout& l) {
  DWORD style = WS_CLIPCHILDREN;
  switch (l.border) {
    case BorderStyle::None: style |= WS_POPUP; break;
    case BorderStyle::Single: style |= WS_CAPTION | WS_BORDER; break;
    case BorderStyle::Sizeable: style |= WS_CAPTION | WS_THICKFRAME; break;
    case BorderStyle::Dialog: style |= WS_CAPTION | DS_MODALFRAME; break;
  }
  if (l.border != BorderStyle::None && l.icons.systemMenu) {
    style |= WS_SYSMENU;
    if (l.icons.minimize) style |= WS_MINIMIZEBOX;
    if (l.icons.maximize) style |= WS_MAXIMIZEBOX;
  }
  return style;
}

struct DisabledWindows {
  HWND keep;
  std::vector<HWND> list;
};

BOOL CALLBACK DisableOthers(HWND hwnd, LPARAM lp) {
  auto* d = reinterpret_cast<DisabledWindows*>(lp);
  if (hwnd != d->keep && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
    try {
      d->list.push_back(hwnd);  // first, so a window disabled is always enabled again
    } catch (...) {
      return FALSE;
    }
    EnableWindow(hwnd, FALSE);
  }
  return TRUE;
}

}  // namespace

Form::Form(const FormLayout& l) : WinControl(nullptr), position_(l.position) {
  font_ = l.font;
  color_ = l.color;
  minWidth_ = l.minWidth;
  minHeight_ = l.minHeight;
  const DWORD style = StyleOf(l);
  const DWORD exStyle = l.border == BorderStyle::Dialog ? WS_EX_DLGMODALFRAME : 0;
  RECT r = {0, 0, l.clientWidth, l.clientHeight};
  AdjustWindowRectEx(&r, style, FALSE, exStyle);
  bounds_ = {l.left, l.top, r.right - r.left, r.bottom - r.top};
  CreateHandle(nullptr, style, exStyle | WS_EX_CONTROLPARENT);
  SetText(l.caption);
  visible_ = false;
}

Form::~Form() {
  FireDestroy();
  Application::Get().FormGone(this);
}

void Form::FireCreate() {
  if (OnCreate) OnCreate(*this);
}

void Form::FireDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (OnDestroy) OnDestroy(*this);
}

SIZE Form::LayoutSize() const {
  if (IsIconic(hwnd_) && laidOut_.cx >= 0) return laidOut_;
  return WinControl::LayoutSize();
}

int Form::ClientWidth() const {
  RECT r;
  GetClientRect(hwnd_, &r);
  return r.right;
}

int Form::ClientHeight() const {
  RECT r;
  GetClientRect(hwnd_, &r);
  return r.bottom;
}

void Form::SetClientSize(int width, int height) {
  RECT r = {0, 0, width, height};
  AdjustWindowRectEx(&r, GetWindowLongW(hwnd_, GWL_STYLE), FALSE, GetWindowLongW(hwnd_, GWL_EXSTYLE));
  SetBounds(bounds_.left, bounds_.top, r.right - r.left, r.bottom - r.top);
}

void Form::SetStayOnTop(bool on) {
  stayOnTop_ = on;
  SetWindowPos(hwnd_, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

int Form::TextWidth(const Font& font, const std::string& text) const {
  HDC dc = GetDC(hwnd_);
  if (!dc) return 0;
  const HGDIOBJ old = SelectObject(dc, font.Handle());
  const std::wstring wide = rt::Widen(text);
  SIZE size = {0, 0};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(hwnd_, dc);
  return size.cx;
}

void Form::SetActiveControl(WinControl* control) {
  lastFocus_ = control ? control->Handle() : nullptr;
  if (control && IsWindowVisible(hwnd_)) control->SetFocus();
}

void Form::BoundsChanged() {
  if (hwnd_) SetWindowPos(hwnd_, nullptr, bounds_.left, bounds_.top, bounds_.width, bounds_.height,
                          SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::PlaceFirstTime() {
  if (placed_) return;
  placed_ = true;
  RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  Form* main = Application::Get().MainForm();
  if (position_ == Position::MainFormCenter && main && main != this && IsWindowVisible(main->Handle()))
    GetWindowRect(main->Handle(), &area);
  if (position_ != Position::Designed) {
    const int left = area.left + (area.right - area.left - bounds_.width) / 2;
    const int top = area.top + (area.bottom - area.top - bounds_.height) / 2;
    SetBounds(left < 0 ? 0 : left, top < 0 ? 0 : top, bounds_.width, bounds_.height);
  }
}

void Form::VisibilityChanged() {
  if (visible_) {
    PlaceFirstTime();
    if (OnShow) OnShow(*this);
    if (!visible_) return;  // OnShow hid it again
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    UpdateWindow(hwnd_);
  } else {
    ShowWindow(hwnd_, SW_HIDE);
  }
}

void Form::ShowForm() {
  if (visible_) {
    SetForegroundWindow(hwnd_);
    return;
  }
  SetVisible(true);
}

void Form::SetModalResult(int result) { modalResult_ = result; }

int Form::ShowModal() {
  Application& app = Application::Get();
  HWND previous = GetActiveWindow();
  if (Form* main = app.MainForm(); main && main != this)
    SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(main->Handle()));
  DisabledWindows disabled{hwnd_, {}};
  EnumThreadWindows(GetCurrentThreadId(), DisableOthers, reinterpret_cast<LPARAM>(&disabled));
  modal_ = true;
  modalResult_ = mrNone;
  try {
    SetVisible(true);
  } catch (...) {
    for (HWND h : disabled.list) EnableWindow(h, TRUE);
    modal_ = false;
    throw;
  }
  app.AnnounceDialog(hwnd_);
  while (modalResult_ == mrNone && !app.Terminated()) {
    if (!app.HandleMessage()) break;  // WM_QUIT: left for the outer loop
  }
  for (HWND h : disabled.list) EnableWindow(h, TRUE);
  modal_ = false;
  if (previous && IsWindow(previous)) SetActiveWindow(previous);
  SetVisible(false);
  return modalResult_ == mrNone ? mrCancel : modalResult_;
}

void Form::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  SetVisible(false);
  if (Application::Get().MainForm() == this) Application::Get().Terminate();
}

void Form::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  const RECT& area = ps.rcPaint;
  const int width = area.right - area.left, height = area.bottom - area.top;
  if (width <= 0 || height <= 0) {
    EndPaint(hwnd_, &ps);
    return;
  }
  // Paint into the buffer first, so pictures and labels over them do not flicker: the repainted
  // area only, the buffer's origin moved so that the children paint in client coordinates.
  if (HDC mem = buffer_.Get(dc, width, height)) {
    SetViewportOrgEx(mem, -area.left, -area.top, nullptr);
    PaintChildren(mem, area);
    BitBlt(dc, area.left, area.top, width, height, mem, area.left, area.top, SRCCOPY);
  } else {
    PaintChildren(dc, area);
  }
  EndPaint(hwnd_, &ps);
}

void Form::AddMessageHandler(UINT msg, MessageHandler handler) {
  if (handler) messageHandlers_[msg] = std::move(handler);
  else messageHandlers_.erase(msg);
}

LRESULT Form::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (auto it = messageHandlers_.find(msg); it != messageHandlers_.end()) {
    const MessageHandler handler = it->second;  // the handler may replace itself
    return handler(wp, lp);
  }
  switch (msg) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_CLOSE:
      Close();
      return 0;
    case DM_GETDEFID:
      if (defaultButton_ && defaultButton_->Visible() && defaultButton_->Enabled())
        return MAKELRESULT(defaultButton_->Id(), DC_HASDEFID);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wp) == IDCANCEL && lp == 0) {
        if (cancelButton_ && cancelButton_->Visible() && cancelButton_->Enabled()) cancelButton_->Click();
        return 0;
      }
      if (LOWORD(wp) == IDOK && lp == 0) {
        if (defaultButton_ && defaultButton_->Visible() && defaultButton_->Enabled()) defaultButton_->Click();
        return 0;
      }
      break;
    case WM_SIZE:
      if (wp != SIZE_MINIMIZED) {
        RECT r;
        GetWindowRect(hwnd_, &r);
        bounds_ = {r.left, r.top, r.right - r.left, r.bottom - r.top};
        const int w = LOWORD(lp), h = HIWORD(lp);
        laidOut_ = {w, h};
        for (Control* c : std::vector<Control*>(children_)) c->ApplyAnchors(w, h);
        if (OnResize) OnResize(*this);
        InvalidateRect(hwnd_, nullptr, FALSE);
      }
      return 0;
    case WM_MOVE: {
      RECT r;
      GetWindowRect(hwnd_, &r);
      bounds_.left = r.left;
      bounds_.top = r.top;
      return 0;
    }
    case WM_GETMINMAXINFO: {
      auto* mm = reinterpret_cast<MINMAXINFO*>(lp);
      if (minWidth_) mm->ptMinTrackSize.x = minWidth_;
      if (minHeight_) mm->ptMinTrackSize.y = minHeight_;
      return 0;
    }
    case WM_ACTIVATE:
      if (LOWORD(wp) == WA_INACTIVE) {
        HWND f = GetFocus();
        if (f && IsChild(hwnd_, f)) lastFocus_ = f;
        if (OnDeactivate) OnDeactivate(*this);
      } else {
        // Focus goes back to the control that had it, else to the first one in tab order.
        HWND f = lastFocus_ && IsWindow(lastFocus_) && IsChild(hwnd_, lastFocus_)
                     ? lastFocus_ : GetNextDlgTabItem(hwnd_, nullptr, FALSE);
        if (f) ::SetFocus(f);
        if (OnActivate) OnActivate(*this);
        if (f) return 0;
      }
      break;
    case WM_ACTIVATEAPP:
      Application::Get().AppActivation(wp != 0);
      break;
    default:
      break;
  }
  return Default(msg, wp, lp);
}

}  // namespace ui
