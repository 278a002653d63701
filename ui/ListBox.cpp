#include "ListBox.h"

#include <stdexcept>

#include "ItemText.h"
#include "Cp1253.h"
#include "Win32Text.h"

namespace ui {

ListBox::ListBox(WinControl* parent, const Props& props, const Options& o) : WinControl(parent) {
  PaintInOwnColors();
  DWORD style = LBS_NOTIFY | LBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;
  if (!o.integralHeight) style |= LBS_NOINTEGRALHEIGHT;
  CreateHandle(L"LISTBOX", style, o.border ? WS_EX_CLIENTEDGE : 0);
  color_ = clWindow;
  itemHeight_ = o.itemHeight;
  Apply(props);
  if (itemHeight_ > 0) SetItemHeight(itemHeight_);
}

int ListBox::Count() const { return static_cast<int>(SendMessageW(hwnd_, LB_GETCOUNT, 0, 0)); }

std::string ListBox::Item(int index) const { return ItemText(hwnd_, LB_GETTEXTLEN, LB_GETTEXT, index); }

std::vector<std::string> ListBox::Items() const {
  std::vector<std::string> items;
  const int n = Count();
  items.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) items.push_back(Item(i));
  return items;
}

void ListBox::Add(const std::string& text) {
  // LB_ERR or LB_ERRSPACE when the control has no room left.
  if (SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(rt::Widen(text).c_str())) < 0)
    throw std::runtime_error("The list has no room for another item");
}

void ListBox::Insert(int index, const std::string& text) {
  if (SendMessageW(hwnd_, LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(rt::Widen(text).c_str())) < 0)
    throw std::runtime_error("The list has no room for another item");
}

void ListBox::Delete(int index) { SendMessageW(hwnd_, LB_DELETESTRING, index, 0); }

void ListBox::Clear() { SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0); }

void ListBox::SetItems(const std::vector<std::string>& items) {
  Update batch(*this);
  Clear();  // frees the control's memory, so the memory for the new items is asked for after it
  Reserve(static_cast<int>(items.size()));
  // Straight to the control's own procedure, one conversion buffer for all: a long list is
  // thousands of items.
  std::wstring wide;
  for (const std::string& s : items) {
    rt::WidenInto(s, wide);
    if (Default(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str())) < 0)
      throw std::runtime_error("The list has no room for another item");
  }
}

void ListBox::Reserve(int items) {
  // Room for the items and their text in one allocation (a hint; the control may ignore it).
  if (items > 0) SendMessageW(hwnd_, LB_INITSTORAGE, items, items * 32 * sizeof(wchar_t));
}

int ListBox::ItemIndex() const { return static_cast<int>(SendMessageW(hwnd_, LB_GETCURSEL, 0, 0)); }

void ListBox::SetItemIndex(int index) { SendMessageW(hwnd_, LB_SETCURSEL, index, 0); }

int ListBox::ItemHeight() const { return static_cast<int>(SendMessageW(hwnd_, LB_GETITEMHEIGHT, 0, 0)); }

void ListBox::SetItemHeight(int height) {
  itemHeight_ = height;
  SendMessageW(hwnd_, LB_SETITEMHEIGHT, 0, MAKELPARAM(height, 0));
  // The control snaps to whole items only when it is sized: size it again from the asked height.
  bounds_.height = askedHeight_;
  BoundsChanged();
  Invalidate();
}

int ListBox::ItemAtPos(int x, int y) const {
  RECT client;
  GetClientRect(hwnd_, &client);
  if (x < 0 || y < 0 || x >= client.right || y >= client.bottom) return -1;
  const LRESULT r = SendMessageW(hwnd_, LB_ITEMFROMPOINT, 0, MAKELPARAM(x, y));
  return HIWORD(r) ? -1 : static_cast<int>(LOWORD(r));  // high word set: outside every item
}

int ListBox::TopIndex() const { return static_cast<int>(SendMessageW(hwnd_, LB_GETTOPINDEX, 0, 0)); }

void ListBox::SetTopIndex(int index) { SendMessageW(hwnd_, LB_SETTOPINDEX, index, 0); }

bool ListBox::HandleCommand(int code, LRESULT&) {
  if (code != LBN_SELCHANGE) return false;
  Click();
  return true;
}

// A typed character selects the next item that begins with it, in either case (Latin and Greek
// letters alike; the control's own search matches Greek letters in one case only), and wraps
// round to the first item. The texts are read from the control, one buffer for all.
void ListBox::SelectByChar(wchar_t c) {
  const std::string typed = rt::Narrow(&c, 1);
  const int n = Count();
  if (typed.empty() || n <= 0) return;
  const unsigned char want = rt::LowerCp1253(static_cast<unsigned char>(typed[0]));
  const int from = ItemIndex();
  std::wstring text;
  for (int k = 1; k <= n; ++k) {
    const int i = ((from < 0 ? -1 : from) + k) % n;
    const LRESULT length = Default(LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
    if (length <= 0) continue;
    text.resize(static_cast<size_t>(length) + 1);
    if (Default(LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data())) <= 0) continue;
    const std::string first = rt::Narrow(text.data(), 1);
    if (!first.empty() && rt::LowerCp1253(static_cast<unsigned char>(first[0])) == want) {
      SetItemIndex(i);
      Click();
      return;
    }
  }
}

LRESULT ListBox::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_CHAR && wp >= 32) {
    SelectByChar(static_cast<wchar_t>(wp));
    return 0;
  }
  return WinControl::WndProc(msg, wp, lp);
}

void ListBox::ReadBackHeight() {
  if (!hwnd_ || !parent_ || !parent_->Handle()) return;
  RECT r;
  GetWindowRect(hwnd_, &r);
  bounds_.height = r.bottom - r.top;
}

void ListBox::BoundsChanged() {
  askedHeight_ = bounds_.height;
  WinControl::BoundsChanged();
  ReadBackHeight();
}

void ListBox::AppearanceChanged() {
  WinControl::AppearanceChanged();
  // A new font resets the item height to the font's.
  if (hwnd_ && itemHeight_ > 0) SetItemHeight(itemHeight_);
}

ListBox::Update::Update(ListBox& list, int expectedItems) : list_(list) {
  if (list_.updates_++ == 0) SendMessageW(list_.hwnd_, WM_SETREDRAW, FALSE, 0);
  list_.Reserve(expectedItems);
}

ListBox::Update::~Update() {
  if (--list_.updates_ == 0) {
    SendMessageW(list_.hwnd_, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(list_.hwnd_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
  }
}

}  // namespace ui
