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
