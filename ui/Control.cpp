#include "Control.h"

#include <windowsx.h>

#include <algorithm>
#include <stdexcept>

#include "Application.h"
#include "Form.h"
#include "PopupMenu.h"
#include "Screen.h"
#include "Win32Text.h"

namespace ui {

Shift CurrentShift() {
  Shift s;
  s.shift = GetKeyState(VK_SHIFT) < 0;
  s.ctrl = GetKeyState(VK_CONTROL) < 0;
  s.alt = GetKeyState(VK_MENU) < 0;
  s.left = GetKeyState(VK_LBUTTON) < 0;
  s.right = GetKeyState(VK_RBUTTON) < 0;
  s.middle = GetKeyState(VK_MBUTTON) < 0;
  return s;
}

// --- Control -------------------------------------------------------------------------------------

Control::Control(WinControl* parent) : parent_(parent) {
  if (parent_) {
    parent_->AddChild(this);
    font_ = parent_->GetFont();  // controls take their parent's font unless told otherwise
    color_ = parent_->GetColor();
  }
}

Control::~Control() {
  Application::Get().ControlGone(this);
  if (parent_) parent_->RemoveChild(this);
}

Form* Control::OwnerForm() const {
  const Control* c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<Form*>(const_cast<Control*>(c));
}

void Control::Apply(const Props& p) {
  Name = p.name;
  Tag = p.tag;
  Hint = p.hint;
  ShowHint = p.showHint;
  MouseCursor = p.cursor;
  if (p.font) SetFont(*p.font);
  if (p.color) SetColor(*p.color);
  if (!p.caption.empty()) SetText(p.caption);
  if (WinControl* w = AsWindowed()) w->SetTabStop(p.tabStop);
  SetBounds(p.bounds);
  Anchoring = p.anchors;
  SetEnabled(p.enabled);
  SetVisible(p.visible);
}

void Control::SetBounds(const Bounds& b) {
  anchorBounds_ = b;
  if (parent_ && parent_->Handle()) {
    const SIZE parent = parent_->LayoutSize();
    anchorParentWidth_ = parent.cx;
    anchorParentHeight_ = parent.cy;
  }
  PlaceAt(b);
}

void Control::PlaceAt(const Bounds& b) {
  const bool changed = b.left != bounds_.left || b.top != bounds_.top || b.width != bounds_.width ||
                       b.height != bounds_.height;
  bounds_ = b;
  if (changed) BoundsChanged();
}

void Control::ApplyAnchors(int pw, int ph) {
  if (anchorParentWidth_ < 0) {
    anchorParentWidth_ = pw;
    anchorParentHeight_ = ph;
    return;
  }
  Bounds b = anchorBounds_;
  const int dw = pw - anchorParentWidth_, dh = ph - anchorParentHeight_;
  if (Anchoring.right) {
    if (Anchoring.left) b.width = std::max(0, b.width + dw);
    else b.left += dw;
  }
  if (Anchoring.bottom) {
    if (Anchoring.top) b.height = std::max(0, b.height + dh);
    else b.top += dh;
  }
  PlaceAt(b);
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  VisibilityChanged();
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  EnabledChanged();
}

void Control::SetText(const std::string& text) {
  text_ = text;
  TextChanged();
  Invalidate();
}

void Control::SetFont(const Font& font) {
  font_ = font;
  AppearanceChanged();
}

void Control::SetColor(Color color) {
  color_ = color;
  AppearanceChanged();
}

void Control::Click() {
  // A copy: the handler may replace or clear OnClick while it runs.
  if (Event handler = OnClick) handler(*this);
}

void Control::BringToFront() {}
void Control::Invalidate() {}

// --- GraphicControl ------------------------------------------------------------------------------

GraphicControl::GraphicControl(WinControl* parent) : Control(parent) {}

void GraphicControl::InvalidateArea(const Bounds& b) {
  if (!parent_ || !parent_->Handle()) return;
  RECT r = {b.left, b.top, b.Right(), b.Bottom()};
  InvalidateRect(parent_->Handle(), &r, FALSE);
}

void GraphicControl::Invalidate() { InvalidateArea(bounds_); }

void GraphicControl::BoundsChanged() {
  InvalidateArea(painted_);
  InvalidateArea(bounds_);
  painted_ = bounds_;
}

void GraphicControl::BringToFront() {
  if (!parent_) return;
  parent_->RemoveChild(this);
  parent_->AddChild(this);
  Invalidate();
}

// --- WinControl ----------------------------------------------------------------------------------

namespace {
constexpr wchar_t kWindowClass[] = L"VelmorWindow";

void RegisterWindowClass() {
  static bool done = false;
  if (done) return;
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = ControlProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kWindowClass;
  RegisterClassExW(&wc);  // fails only when already registered
  done = true;
}

}  // namespace

LRESULT CALLBACK ControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* self = reinterpret_cast<WinControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self && msg == WM_NCCREATE) {
    self = static_cast<WinControl*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
  try {
    return self->Dispatch(msg, wp, lp);
  } catch (...) {
    Application::Get().HandleException(std::current_exception());
    return 0;
  }
}

WinControl::WinControl(WinControl* parent) : Control(parent) {}

WinControl::~WinControl() {
  if (hwnd_) {
    HWND h = hwnd_;
    SetWindowLongPtrW(h, GWLP_USERDATA, 0);
    if (previous_) SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    hwnd_ = nullptr;
    DestroyWindow(h);
  }
  if (brush_) DeleteObject(brush_);
}

WinControl* WinControl::FromHandle(HWND hwnd) {
  if (!hwnd) return nullptr;
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid != GetCurrentProcessId()) return nullptr;
  const WNDPROC proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
  if (proc != ControlProc) return nullptr;  // not one of ours
  return reinterpret_cast<WinControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void WinControl::CreateHandle(const wchar_t* className, DWORD style, DWORD exStyle) {
  const bool ours = className == nullptr;
  if (ours) RegisterWindowClass();
  HWND parentHwnd = parent_ ? parent_->Handle() : nullptr;
  if (parent_) {
    style |= WS_CHILD;
    Form* form = OwnerForm();
    id_ = form ? form->NextChildId() : parent_->NextChildId();
  }
  HWND h = CreateWindowExW(exStyle, ours ? kWindowClass : className, L"", style, bounds_.left, bounds_.top,
                           bounds_.width, bounds_.height, parentHwnd,
                           parent_ ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)) : nullptr,
                           GetModuleHandleW(nullptr), ours ? this : nullptr);
  if (!h) throw std::runtime_error("Cannot create a window");
  if (!ours) {
    hwnd_ = h;
    SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    previous_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProc)));
  }
  visible_ = (style & WS_VISIBLE) != 0;
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), FALSE);
}

LRESULT WinControl::Default(UINT msg, WPARAM wp, LPARAM lp) {
  return previous_ ? CallWindowProcW(previous_, hwnd_, msg, wp, lp) : DefWindowProcW(hwnd_, msg, wp, lp);
}

LRESULT WinControl::WndProc(UINT msg, WPARAM wp, LPARAM lp) { return Default(msg, wp, lp); }

void WinControl::RemoveChild(Control* c) {
  children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
  if (mouseDown_ == c) mouseDown_ = nullptr;
  if (mouseOver_ == c) mouseOver_ = nullptr;
}

GraphicControl* WinControl::GraphicAt(int x, int y, bool enabledOnly) const {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    GraphicControl* g = (*it)->AsGraphic();
    if (g && g->Visible() && (!enabledOnly || g->Enabled()) && g->GetBounds().Contains(x, y)) return g;
  }
  return nullptr;
}

bool WinControl::Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  WinControl* child = nullptr;
  switch (msg) {
    case WM_COMMAND:
      child = lp ? FromHandle(reinterpret_cast<HWND>(lp)) : nullptr;
      return child && child != this && child->HandleCommand(HIWORD(wp), result);
    case WM_NOTIFY: {
      auto* hdr = reinterpret_cast<NMHDR*>(lp);
      child = FromHandle(hdr->hwndFrom);
      return child && child != this && child->HandleNotify(hdr, result);
    }
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
      if (item->CtlType == ODT_MENU) return false;
      child = FromHandle(item->hwndItem);
      if (child && child != this && child->HandleDrawItem(item)) return result = TRUE, true;
      return false;
    }
    case WM_MEASUREITEM: {
      auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
      if (item->CtlType == ODT_MENU) return false;
      for (Control* c : children_)
        if (WinControl* w = c->AsWindowed(); w && w->Id() == static_cast<int>(item->CtlID))
          if (w->HandleMeasureItem(item)) return result = TRUE, true;
      return false;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      child = FromHandle(reinterpret_cast<HWND>(lp));
      if (child && child != this) {
        if (HBRUSH b = child->HandleCtlColor(reinterpret_cast<HDC>(wp))) return result = reinterpret_cast<LRESULT>(b), true;
      }
      return false;
    default:
      return false;
  }
}

bool WinControl::RouteMouse(UINT msg, WPARAM, LPARAM lp) {
  const int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
  switch (msg) {
    case WM_MOUSEMOVE: {
      GraphicControl* g = mouseDown_ ? mouseDown_ : GraphicAt(x, y, true);
      if (g != mouseOver_) {
        mouseOver_ = g;
        Application::Get().HintTarget(g, this);
      }
      if (!g) return false;
      if (g->OnMouseMove) g->OnMouseMove(*g, CurrentShift(), x - g->Left(), y - g->Top());
      return true;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      GraphicControl* g = GraphicAt(x, y, true);
      if (!g) return false;
      mouseDown_ = g;
      SetCapture(hwnd_);
      g->MouseDown(CurrentShift(), x - g->Left(), y - g->Top());
      if (msg == WM_LBUTTONDBLCLK && g->OnDblClick) g->OnDblClick(*g);
      return true;
    }
    case WM_LBUTTONUP: {
      GraphicControl* g = mouseDown_;
      mouseDown_ = nullptr;
      if (GetCapture() == hwnd_ && (g || !previous_)) ReleaseCapture();  // ours, even if g is gone
      if (!g) return false;
      g->MouseUp(CurrentShift(), x - g->Left(), y - g->Top());
      if (g->GetBounds().Contains(x, y) && g->Visible() && g->Enabled()) g->Click();
      return true;
    }
    default:
      return false;
  }
}

LRESULT WinControl::Dispatch(UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT result = 0;
  if (Reflect(msg, wp, lp, result)) return result;
  if (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST && RouteMouse(msg, wp, lp)) return 0;
  switch (msg) {
    case WM_SETFOCUS:
      if (OnEnter) OnEnter(*this);
      break;
    case WM_KILLFOCUS:
      if (OnExit) OnExit(*this);
      break;
    case WM_KEYDOWN:
      if (OnKeyDown) {
        uint16_t key = static_cast<uint16_t>(wp);
        OnKeyDown(*this, key, CurrentShift());
        if (key == 0) return 0;
        wp = key;
      }
      break;
    case WM_CHAR:
      // The character arrives in UTF-16; the handler sees (and may change) its cp1253 byte.
      if (OnKeyPress) {
        const wchar_t wide[2] = {static_cast<wchar_t>(wp), 0};
        const std::string narrow = rt::Narrow(wide, 1);
        char key = narrow.size() == 1 ? narrow[0] : '?';
        const char before = key;
        OnKeyPress(*this, key);
        if (key == 0) return 0;
        if (key != before) {
          const std::wstring back = rt::Widen(std::string(1, key));
          if (!back.empty()) wp = back[0];
        }
      }
      break;
    case WM_CAPTURECHANGED:
      // A dialog or another program took the mouse while a button was down on a graphic child.
      if (reinterpret_cast<HWND>(lp) != hwnd_) mouseDown_ = nullptr;
      break;
    case WM_MOUSEMOVE:
      // The handler first: it may set the hint for the point (a list's item).
      if (OnMouseMove) OnMouseMove(*this, CurrentShift(), GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
      Application::Get().HintTarget(this, parent_);
      break;
    case WM_LBUTTONDBLCLK:
      if (OnDblClick) {
        const LRESULT r = WndProc(msg, wp, lp);
        OnDblClick(*this);
        return r;
      }
      break;
    case WM_CONTEXTMENU:
      if (ContextMenu && reinterpret_cast<HWND>(wp) == hwnd_) {
        if (ContextMenu->AutoPopup) {
          POINT pt = {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
          if (lp == -1) {  // from the keyboard: at the control's corner
            pt = {0, 0};
            ClientToScreen(hwnd_, &pt);
          }
          ContextMenu->Popup(pt.x, pt.y);
        }
        return 0;
      }
      break;
    case WM_SETCURSOR:
      if (LOWORD(lp) == HTCLIENT && reinterpret_cast<HWND>(wp) == hwnd_) {
        Cursor c = Screen::GetCursor();
        if (c == Cursor::Default) {
          POINT pt;
          GetCursorPos(&pt);
          ScreenToClient(hwnd_, &pt);
          GraphicControl* g = GraphicAt(pt.x, pt.y, true);
          c = g ? g->MouseCursor : MouseCursor;
        }
        if (HCURSOR h = Screen::Handle(c)) {
          ::SetCursor(h);
          return TRUE;
        }
        if (!previous_) {
          ::SetCursor(Screen::Handle(Cursor::Arrow));
          return TRUE;
        }
      }
      break;
    default:
      break;
  }
  return WndProc(msg, wp, lp);
}

std::wstring WinControl::WideText() const {
  const int n = GetWindowTextLengthW(hwnd_);
  std::wstring buffer(n + 1, L'\0');
  buffer.resize(static_cast<size_t>(GetWindowTextW(hwnd_, buffer.data(), n + 1)));  // 0 on failure
  return buffer;
}

std::string WinControl::Text() const {
  if (!hwnd_) return text_;
  return rt::Narrow(WideText());
}

bool WinControl::TextFitsCodePage() const {
  if (!hwnd_) return true;  // the text kept without a window is code page 1253 already
  const std::wstring text = WideText();
  return rt::FitsCodePage(text.c_str(), static_cast<int>(text.size()));
}

void WinControl::SetText(const std::string& text) {
  // The text the control already holds is no change: an edit would still report one.
  if (hwnd_ && Text() == text) {
    text_ = text;
    return;
  }
  text_ = text;
  if (hwnd_) SetWindowTextW(hwnd_, rt::Widen(text).c_str());
  TextChanged();
}

void WinControl::SetFocus() {
  if (hwnd_) ::SetFocus(hwnd_);
}

bool WinControl::Focused() const { return hwnd_ && GetFocus() == hwnd_; }


void WinControl::SetTabStop(bool on) {
  if (!hwnd_) return;
  LONG style = GetWindowLongW(hwnd_, GWL_STYLE);
  SetWindowLongW(hwnd_, GWL_STYLE, on ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
}

void WinControl::BringToFront() {
  if (hwnd_) SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void WinControl::Invalidate() {
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

SIZE WinControl::LayoutSize() const {
  RECT r = {};
  GetClientRect(hwnd_, &r);  // fails only without a window: empty
  return {r.right, r.bottom};
}

void WinControl::BoundsChanged() {
  if (hwnd_) MoveWindow(hwnd_, bounds_.left, bounds_.top, bounds_.width, bounds_.height, TRUE);
}

void WinControl::VisibilityChanged() {
  if (hwnd_) ShowWindow(hwnd_, visible_ ? SW_SHOWNA : SW_HIDE);
}

void WinControl::EnabledChanged() {
  if (hwnd_) EnableWindow(hwnd_, enabled_);
}

void WinControl::AppearanceChanged() {
  if (!hwnd_) return;
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), FALSE);
  Invalidate();
}

HBRUSH WinControl::ColorBrush() {
  // Kept while the colour's value stays (a system colour is looked up each time: it may change).
  const uint32_t rgb = ToRgb(color_);
  if (!brush_ || brushColor_ != rgb) {
    if (brush_) DeleteObject(brush_);
    brush_ = CreateSolidBrush(rgb);
    brushColor_ = rgb;
  }
  return brush_;
}

HBRUSH WinControl::HandleCtlColor(HDC dc) {
  if (!ownColors_) return nullptr;
  SetTextColor(dc, ToRgb(font_.color()));
  SetBkColor(dc, ToRgb(color_));
  return ColorBrush();
}

void WinControl::PaintChildren(HDC dc, const RECT& area) {
  FillRect(dc, &area, ColorBrush());
  for (Control* c : children_) {
    GraphicControl* g = c->AsGraphic();
    if (!g || !g->Visible()) continue;
    const Bounds& b = g->GetBounds();
    RECT r = {b.left, b.top, b.Right(), b.Bottom()}, hit;
    if (!IntersectRect(&hit, &r, &area)) continue;
    const int saved = SaveDC(dc);
    // Only the part to be repainted: a picture draws no more than that.
    IntersectClipRect(dc, hit.left, hit.top, hit.right, hit.bottom);
    try {
      g->Paint(dc);
    } catch (...) {
      // A picture that cannot be painted leaves its place empty; reporting it from here would
      // repaint, and report, again and again.
    }
    RestoreDC(dc, saved);
  }
}

}  // namespace ui
