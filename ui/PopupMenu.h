// Pop-up menus: items with caption, tag, picture, enabled state and click handler, popped up at a
// screen point (the system's menu loop runs; the chosen item's handler is called after it). A menu
// attached to a control as its ContextMenu pops up by itself on a right click when AutoPopup is on.
// Captions are shown as they are: an '&' is an '&', never an access-key marker.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Control;

class MenuItem {
 public:
  using ClickEvent = std::function<void(MenuItem& sender)>;
  MenuItem(std::string caption, int tag, ClickEvent onClick)
      : Caption(std::move(caption)), Tag(tag), OnClick(std::move(onClick)) {}

  std::string Caption;
  int Tag = 0;
  bool Enabled = true;
  HBITMAP Bitmap = nullptr;  // the item's picture; not owned, it must outlive the menu
  ClickEvent OnClick;
};

// Which mouse buttons choose an item: the left one only, or both.
enum class TrackButton { Left, Both };

class PopupMenu {
 public:
  // owner: the control whose window owns the open menu; null for the application's window.
  explicit PopupMenu(Control* owner = nullptr) : owner_(owner) {}
  PopupMenu(const PopupMenu&) = delete;
  PopupMenu& operator=(const PopupMenu&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  MenuItem& Item(int index) { return *items_.at(static_cast<size_t>(index)); }
  // A new item at the end or at index (0 = first); the item is returned for its settings.
  MenuItem& Add(const std::string& caption, int tag = 0, MenuItem::ClickEvent onClick = nullptr);
  MenuItem& Insert(int index, const std::string& caption, int tag = 0, MenuItem::ClickEvent onClick = nullptr);
  void Delete(int index);
  void Remove(const MenuItem& item);  // nothing when the item is not in this menu
  int IndexOf(const MenuItem& item) const;  // -1 when absent
  void Clear();

  bool AutoPopup = true;  // as a control's ContextMenu: pops up on a right click by itself
  TrackButton TrackWith = TrackButton::Both;
  // Opens from its corner towards the right and downwards (the system's menu animation).
  bool AnimateLeftToRight = false, AnimateTopToBottom = false;

  // Shows the menu with its top left corner at the screen point and runs it; the chosen item's
  // OnClick runs after the menu has closed. An item may be removed by its own handler.
  void Popup(int x, int y);
  // The TrackPopupMenu flags of this menu.
  UINT TrackFlags() const;

  // Tests: called from inside the menu loop once the menu is open, so a test chooses an item
  // with the mouse or the keyboard as a user would.
  struct OpenMenu {
    HMENU menu;
    HWND owner;
    PopupMenu* popup;
    int x, y;
    UINT flags;
  };
  using OpenHook = std::function<void(const OpenMenu&)>;
  static void SetOpenHook(OpenHook hook);

 private:
  Control* owner_;
  std::vector<std::shared_ptr<MenuItem>> items_;
};

// The caption as the menu shows it literally: every '&' doubled.
std::wstring MenuCaption(const std::string& caption);

}  // namespace ui
