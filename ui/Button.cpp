#include "Button.h"

#include "Form.h"

namespace ui {

Button::Button(WinControl* parent, DWORD style) : WinControl(parent) {
  CreateHandle(L"BUTTON", style | WS_TABSTOP, 0);
}

Button::Button(WinControl* parent, const Props& props) : Button(parent, BS_PUSHBUTTON) { Apply(props); }

bool Button::HandleCommand(int code, LRESULT&) {
  if (code != BN_CLICKED) return false;
  Click();
  return true;
}

// A second press soon after the first is a press of its own: an owner-drawn button would take it
// as a double click and report no click for it, so two quick clicks would count once.
LRESULT Button::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  return Default(msg == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN : msg, wp, lp);
}

void Button::Click() {
  if (ModalResult != mrNone)
    if (Form* f = OwnerForm(); f && f->IsModal()) f->SetModalResult(ModalResult);
  WinControl::Click();
}

}  // namespace ui
