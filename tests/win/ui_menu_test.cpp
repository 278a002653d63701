// Pop-up menus under Wine: the real menu loop runs and a test chooses an item with the mouse, as
// a user would, from the hook that runs once the menu is open.
#include <windows.h>

#include <string>
#include <vector>

#include "Button.h"
#include "PopupMenu.h"
#include "UiTestForm.h"

namespace {

using ui::Props;
using uitest::KeyInput;
using uitest::MouseClickAt;
using uitest::Pump;

// Clicks item `index` of the open menu (a pop-up menu's window is found from the menu itself).
void ChooseItem(const ui::PopupMenu::OpenMenu& m, int index, bool right = false) {
  RECT r;
  ASSERT_TRUE(GetMenuItemRect(nullptr, m.menu, static_cast<UINT>(index), &r));
  MouseClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, right);
}

class Menus : public uitest::ControlTest {
 protected:
  void TearDown() override {
    ui::PopupMenu::SetOpenHook(nullptr);
    ControlTest::TearDown();
  }
};

TEST_F(Menus, TheChosenItemsHandlerRunsWithTheItemAsSender) {
  ui::Form form(uitest::PlainLayout());
  form.ShowForm();
  ui::PopupMenu menu(&form);
  std::vector<std::string> clicked;
  auto onClick = [&](ui::MenuItem& item) {
    clicked.push_back(item.Caption + "/" + std::to_string(item.Tag));
    menu.Remove(item);  // as the history menus do with the item gone back to
  };
  menu.Add("γάτα", 11, onClick);
  menu.Add("σκύλος", 22, onClick);
  menu.Insert(0, "άλογο", 33, onClick);
  int opened = 0;
  ui::PopupMenu::SetOpenHook([&](const ui::PopupMenu::OpenMenu& m) {
    ++opened;
    EXPECT_EQ(m.popup, &menu);
    EXPECT_EQ(GetMenuItemCount(m.menu), 3);
    ChooseItem(m, 2);
  });
  menu.Popup(100, 100);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(clicked, (std::vector<std::string>{"σκύλος/22"}));
  EXPECT_EQ(menu.Count(), 2);
  EXPECT_EQ(menu.Item(0).Caption, "άλογο");
  EXPECT_EQ(menu.Item(1).Caption, "γάτα");
  form.Hide();
}

TEST_F(Menus, CaptionsShowLiterallyAndDisabledItemsCannotBeChosen) {
  ui::Form form(uitest::PlainLayout());
  form.ShowForm();
  ui::PopupMenu menu(&form);
  int clicks = 0;
  HBITMAP picture = CreateBitmap(16, 16, 1, 32, nullptr);
  menu.Add("Tom & Jerry", 1, [&](ui::MenuItem&) { ++clicks; }).Bitmap = picture;
  menu.Add("&Αρχή", 2, [&](ui::MenuItem&) { ++clicks; }).Enabled = false;
  ui::PopupMenu::SetOpenHook([&](const ui::PopupMenu::OpenMenu& m) {
    wchar_t text[64] = {};
    GetMenuStringW(m.menu, 0, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"Tom && Jerry");  // shown as "Tom & Jerry", no access key
    GetMenuStringW(m.menu, 1, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"&&\u0391\u03c1\u03c7\u03ae");
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_BITMAP | MIIM_STATE;
    GetMenuItemInfoW(m.menu, 0, TRUE, &info);
    EXPECT_EQ(info.hbmpItem, picture);
    GetMenuItemInfoW(m.menu, 1, TRUE, &info);
    EXPECT_TRUE(info.fState & MFS_GRAYED);
    ChooseItem(m, 1);
    KeyInput(VK_ESCAPE);
  });
  menu.Popup(100, 100);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(menu.Item(0).Caption, "Tom & Jerry") << "the caption itself is never changed";
  DeleteObject(picture);
  form.Hide();
}

TEST_F(Menus, TheRightButtonChoosesOnlyWhenBothButtonsMay) {
  struct Case {
    ui::TrackButton button;
    int expectedClicks;
  };
  for (const Case c : {Case{ui::TrackButton::Left, 0}, Case{ui::TrackButton::Both, 1}}) {
    ui::Form form(uitest::PlainLayout());
    form.ShowForm();
    ui::PopupMenu menu(&form);
    menu.TrackWith = c.button;
    menu.AnimateLeftToRight = menu.AnimateTopToBottom = true;
    int clicks = 0;
    menu.Add("ένα", 1, [&](ui::MenuItem&) { ++clicks; });
    ui::PopupMenu::SetOpenHook([&](const ui::PopupMenu::OpenMenu& m) {
      EXPECT_EQ(m.flags & (TPM_HORPOSANIMATION | TPM_VERPOSANIMATION), UINT(TPM_HORPOSANIMATION | TPM_VERPOSANIMATION));
      ChooseItem(m, 0, true);
      KeyInput(VK_ESCAPE);  // still open after a right click that chose nothing
    });
    menu.Popup(120, 120);
    EXPECT_EQ(clicks, c.expectedClicks) << static_cast<int>(c.button);
    form.Hide();
  }
}

TEST_F(Menus, AContextMenuPopsUpAtTheMouseOnlyWithAutoPopup) {
  for (const bool autoPopup : {true, false}) {
    ui::Form form(uitest::PlainLayout());
    ui::Button button(&form, Props("NextMenu_Button").At(50, 50, 40, 30));
    ui::PopupMenu menu(&form);
    menu.AutoPopup = autoPopup;
    menu.Add("πίσω", 7);
    button.ContextMenu = &menu;
    form.ShowForm();
    Pump(50);
    POINT at = {60, 60};
    ClientToScreen(form.Handle(), &at);
    int opened = 0;
    POINT openedAt = {};
    ui::PopupMenu::SetOpenHook([&](const ui::PopupMenu::OpenMenu& m) {
      ++opened;
      openedAt = {m.x, m.y};
      KeyInput(VK_ESCAPE);
    });
    MouseClickAt(at, true);  // a real right click on the button
    Pump(200);
    EXPECT_EQ(opened, autoPopup ? 1 : 0);
    if (autoPopup) {
      EXPECT_NEAR(openedAt.x, at.x, 1);
      EXPECT_NEAR(openedAt.y, at.y, 1);
    }
    form.Hide();
  }
}

}  // namespace
