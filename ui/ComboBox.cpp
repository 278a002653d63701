#include "ComboBox.h"

#include <stdexcept>

#include "ItemText.h"
#include "Win32Text.h"

namespace ui {

ComboBox::ComboBox(WinControl* parent, const Props& props) : WinControl(parent) {
  PaintInOwnColors();
  CreateHandle(L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0);
  color_ = clWindow;
  Apply(props);
}

int ComboBox::Count() const { return static_cast<int>(SendMessageW(hwnd_, CB_GETCOUNT, 0, 0)); }

std::string ComboBox::Item(int index) const {
  return ItemText(hwnd_, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}

void ComboBox::Add(const std::string& text) {
  if (SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(rt::Widen(text).c_str())) < 0)
    throw std::runtime_error("The list has no room for another item");
}

void ComboBox::Clear() { SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0); }

int ComboBox::ItemIndex() const { return static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0)); }

void ComboBox::SetItemIndex(int index) { SendMessageW(hwnd_, CB_SETCURSEL, index, 0); }

void ComboBox::SetDropDownCount(int rows) {
  dropDownCount_ = rows < 1 ? 1 : rows;
  BoundsChanged();
}

bool ComboBox::DroppedDown() const { return SendMessageW(hwnd_, CB_GETDROPPEDSTATE, 0, 0) != 0; }

void ComboBox::SetDroppedDown(bool on) { SendMessageW(hwnd_, CB_SHOWDROPDOWN, on, 0); }

void ComboBox::BoundsChanged() {
  // The window's height given to the control is its closed height plus the dropped list's: the
  // list shows dropDownCount_ rows (and its border) below the selection field.
  if (!hwnd_) return;
  const int field = static_cast<int>(SendMessageW(hwnd_, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  const int row = static_cast<int>(SendMessageW(hwnd_, CB_GETITEMHEIGHT, 0, 0));
  const int closed = field + 2 * GetSystemMetrics(SM_CYEDGE) + 2;
  MoveWindow(hwnd_, bounds_.left, bounds_.top, bounds_.width, closed + dropDownCount_ * row + 2, TRUE);
  RECT r;
  GetWindowRect(hwnd_, &r);
  bounds_.height = r.bottom - r.top;  // the closed height, which the control decides
}

void ComboBox::AppearanceChanged() {
  WinControl::AppearanceChanged();
  BoundsChanged();  // the rows' height follows the font
}

bool ComboBox::HandleCommand(int code, LRESULT&) {
  if (code != CBN_SELCHANGE) return false;
  if (OnChange) OnChange(*this);
  return true;
}

LRESULT ComboBox::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  // The dropped list is a window of the system's; it asks its combo box for its colours.
  if (msg == WM_CTLCOLORLISTBOX) return reinterpret_cast<LRESULT>(HandleCtlColor(reinterpret_cast<HDC>(wp)));
  return WinControl::WndProc(msg, wp, lp);
}

}  // namespace ui
