// What the control tests share: a plain form to put controls on, shown for real, and a way to let
// the messages that a test posted run.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include "Application.h"
#include "Form.h"

namespace uitest {

inline ui::FormLayout PlainLayout(int width = 400, int height = 300) {
  ui::FormLayout l;
  l.caption = "Δοκιμή";
  l.clientWidth = width;
  l.clientHeight = height;
  l.border = ui::BorderStyle::Sizeable;
  return l;
}

// A dialog's layout: a single border and no border icons.
inline ui::FormLayout DialogLayout(int width, int height, const char* caption = "Δοκιμή") {
  ui::FormLayout l = PlainLayout(width, height);
  l.caption = caption;
  l.border = ui::BorderStyle::Single;
  l.icons = ui::BorderIcons::None();
  return l;
}

// Dispatches what is waiting, and what arrives within the next `ms` milliseconds.
inline void Pump(int ms = 0) {
  const DWORD end = GetTickCount() + static_cast<DWORD>(ms);
  do {
    ui::Application::Get().ProcessMessages();
    if (ms) Sleep(5);
  } while (static_cast<int>(end - GetTickCount()) > 0);
}

// Waits (dispatching) until done() holds or `ms` have passed; the last value of done().
template <class F>
bool PumpUntil(F done, int ms = 3000) {
  const DWORD end = GetTickCount() + static_cast<DWORD>(ms);
  while (!done()) {
    if (static_cast<int>(end - GetTickCount()) <= 0) return false;
    ui::Application::Get().ProcessMessages();
    Sleep(5);
  }
  return true;
}

// Real input, as the mouse and the keyboard give it.
inline INPUT MoveInput(POINT pt) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = pt.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = pt.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  return in;
}

// The cursor moves to a screen point (or the pixel right of it). Under Wine the X pointer follows
// a sent move later, and a cursor position asked for more than 100 ms after the last move is
// taken from the X pointer: so until the X pointer has caught up, the cursor can jump back. The
// move is sent again, to the other of the two pixels (a move to where Wine believes the cursor is
// does nothing), until the cursor has stayed where it was sent for longer than that.
inline void MouseMoveTo(POINT pt) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    const POINT to = {pt.x + attempt % 2, pt.y};
    INPUT in = MoveInput(to);
    SendInput(1, &in, sizeof in);
    int stayed = 0;
    for (int i = 0; i < 40 && stayed < 20; ++i) {
      Pump(10);
      POINT now;
      GetCursorPos(&now);
      stayed = now.x == to.x && now.y == to.y ? stayed + 1 : 0;
    }
    if (stayed >= 20) return;
  }
}

// A click at a screen point, sent at once (it runs inside menu loops too: nothing is dispatched).
inline void MouseClickAt(POINT pt, bool right) {
  INPUT in[3] = {MoveInput(pt), {}, {}};
  in[1].type = in[2].type = INPUT_MOUSE;
  in[1].mi.dwFlags = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
  in[2].mi.dwFlags = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
  SendInput(3, in, sizeof(INPUT));
}

// A key pressed and let go, with Shift held down around it when asked.
inline void KeyInput(WORD vk, bool shift = false) {
  INPUT in[4] = {};
  for (INPUT& k : in) k.type = INPUT_KEYBOARD;
  in[0].ki.wVk = in[3].ki.wVk = VK_SHIFT;
  in[1].ki.wVk = in[2].ki.wVk = vk;
  in[2].ki.dwFlags = in[3].ki.dwFlags = KEYEVENTF_KEYUP;
  if (shift) SendInput(4, in, sizeof(INPUT));
  else SendInput(2, in + 1, sizeof(INPUT));
}

// A client point of a window on the screen.
inline POINT OnScreen(HWND h, int x, int y) {
  POINT pt = {x, y};
  ClientToScreen(h, &pt);
  return pt;
}

// The vertical scroll bar's range, page and position.
inline SCROLLINFO VerticalScroll(HWND h) {
  SCROLLINFO si = {};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  GetScrollInfo(h, SB_VERT, &si);
  return si;
}

class ControlTest : public testing::Test {
 protected:
  void SetUp() override { ui::Application::Get().Initialize(); }
  void TearDown() override {
    ui::Application::Get().SetDialogHook(nullptr);
    ui::Application::Get().OnException = nullptr;
  }
  static void Key(HWND h, WPARAM vk) {
    PostMessageW(h, WM_KEYDOWN, vk, 1);
    PostMessageW(h, WM_KEYUP, vk, 0xC0000001);
  }
  static void Click(HWND h, int x, int y) {
    PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }
};

}  // namespace uitest
