#include "PopupMenu.h"

#include <algorithm>

#include "Application.h"
#include "Control.h"
#include "Win32Text.h"

namespace ui {
namespace {

// A menu handle destroyed on every exit.
class MenuHandle {
 public:
  MenuHandle() : menu_(CreatePopupMenu()) {}
  ~MenuHandle() {
    if (menu_) DestroyMenu(menu_);
  }
  MenuHandle(const MenuHandle&) = delete;
  MenuHandle& operator=(const MenuHandle&) = delete;
  HMENU get() const { return menu_; }

 private:
  HMENU menu_;
};

PopupMenu::OpenHook openHook;
PopupMenu::OpenMenu openMenu;  // the menu being shown while a hook waits for it
UINT_PTR openTimer = 0;

// Runs once, from the menu loop's dispatch of the timer, when the menu is up.
void CALLBACK MenuOpened(HWND, UINT, UINT_PTR, DWORD) {
  KillTimer(nullptr, openTimer);
  openTimer = 0;
  if (!openHook) return;
  try {
    PopupMenu::OpenHook hook = openHook;
    hook(openMenu);
  } catch (...) {
    Application::Get().HandleException(std::current_exception());
  }
}

}  // namespace

std::wstring MenuCaption(const std::string& caption) {
  std::wstring text;
  for (wchar_t c : rt::Widen(caption)) {
    text += c;
    if (c == L'&') text += L'&';
  }
  return text;
}

MenuItem& PopupMenu::Add(const std::string& caption, int tag, MenuItem::ClickEvent onClick) {
  return Insert(Count(), caption, tag, std::move(onClick));
}

MenuItem& PopupMenu::Insert(int index, const std::string& caption, int tag, MenuItem::ClickEvent onClick) {
  index = std::clamp(index, 0, Count());
  auto item = std::make_shared<MenuItem>(caption, tag, std::move(onClick));
  items_.insert(items_.begin() + index, item);
  return *item;
}

void PopupMenu::Delete(int index) {
  if (index >= 0 && index < Count()) items_.erase(items_.begin() + index);
}

int PopupMenu::IndexOf(const MenuItem& item) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == &item) return static_cast<int>(i);
  return -1;
}

void PopupMenu::Remove(const MenuItem& item) { Delete(IndexOf(item)); }

void PopupMenu::Clear() { items_.clear(); }

void PopupMenu::SetOpenHook(OpenHook hook) { openHook = std::move(hook); }

UINT PopupMenu::TrackFlags() const {
  UINT flags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY;
  flags |= TrackWith == TrackButton::Left ? TPM_LEFTBUTTON : TPM_RIGHTBUTTON;
  if (AnimateLeftToRight) flags |= TPM_HORPOSANIMATION;
  if (AnimateTopToBottom) flags |= TPM_VERPOSANIMATION;
  return flags;
}

void PopupMenu::Popup(int x, int y) {
  if (items_.empty()) return;
  MenuHandle menu;
  if (!menu.get()) return;
  // The items as they are now; a handler that removes its own item keeps it alive until it returns.
  const std::vector<std::shared_ptr<MenuItem>> shown = items_;
  for (size_t i = 0; i < shown.size(); ++i) {
    const MenuItem& item = *shown[i];
    std::wstring caption = MenuCaption(item.Caption);
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE | (item.Bitmap ? MIIM_BITMAP : 0);
    info.wID = static_cast<UINT>(i + 1);
    info.fState = item.Enabled ? MFS_ENABLED : MFS_GRAYED;
    info.dwTypeData = caption.data();
    info.hbmpItem = item.Bitmap;
    InsertMenuItemW(menu.get(), static_cast<UINT>(i), TRUE, &info);  // FALSE on failure: the item is missing
  }
  const auto* window = dynamic_cast<const WinControl*>(owner_);
  HWND owner = window && window->Handle() ? window->Handle() : Application::Get().Handle();
  const UINT flags = TrackFlags();
  if (openHook) {
    openMenu = OpenMenu{menu.get(), owner, this, x, y, flags};
    openTimer = SetTimer(nullptr, 0, 10, MenuOpened);
  }
  Application::Get().CancelHint();  // the button's hint would stand over the menu's first items
  // 0 when the menu was closed without a choice.
  const int chosen = static_cast<int>(TrackPopupMenu(menu.get(), flags, x, y, 0, owner, nullptr));
  if (openTimer) {
    KillTimer(nullptr, openTimer);
    openTimer = 0;
  }
  if (chosen < 1 || chosen > static_cast<int>(shown.size())) return;
  const std::shared_ptr<MenuItem> item = shown[static_cast<size_t>(chosen - 1)];
  if (item->Enabled && item->OnClick) item->OnClick(*item);
}

}  // namespace ui
