// The push button. Its modal result, when set, closes the modal form it stands on.
#pragma once
#include "Control.h"

namespace ui {

class Button : public WinControl {
 public:
  Button(WinControl* parent, const Props& props);

  int ModalResult = mrNone;
  void Click() override;

 protected:
  Button(WinControl* parent, DWORD style);  // for owner-drawn kinds
  bool HandleCommand(int code, LRESULT& result) override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
};

}  // namespace ui
