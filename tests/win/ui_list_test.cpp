// List box and combo box under Wine: item height and whole items, items in Greek, the selection
// and its events, the item at a point, bulk fills, the combo's dropped rows.
#include <windows.h>

#include <string>
#include <vector>

#include "Button.h"
#include "ComboBox.h"
#include "ListBox.h"
#include "UiTestForm.h"

namespace {

using ui::Props;
using uitest::Pump;

class Lists : public uitest::ControlTest {};

int ClientHeight(HWND h) {
  RECT r;
  GetClientRect(h, &r);
  return r.bottom;
}

int ScrollMax(HWND h) { return uitest::VerticalScroll(h).nMax; }

TEST_F(Lists, FixedItemHeightWithAndWithoutWholeItems) {
  struct Case {
    bool integral;
    int askedHeight;
  };
  for (const Case c : {Case{true, 100}, Case{true, 165}, Case{false, 100}}) {
    ui::Form form(uitest::PlainLayout());
    ui::ListBox::Options o;
    o.itemHeight = 16;
    o.integralHeight = c.integral;
    ui::ListBox list(&form, Props("Entries_List").At(10, 10, 150, c.askedHeight), o);
    EXPECT_EQ(list.ItemHeight(), 16);
    RECT r;
    GetWindowRect(list.Handle(), &r);
    EXPECT_EQ(list.Height(), r.bottom - r.top) << "bounds follow the window";
    if (c.integral) {
      EXPECT_EQ(ClientHeight(list.Handle()) % 16, 0) << c.askedHeight;
      EXPECT_GT(list.Height(), c.askedHeight - 16);
      EXPECT_LE(list.Height(), c.askedHeight);
    } else {
      EXPECT_EQ(list.Height(), c.askedHeight);
    }
    // A font of another height keeps the fixed item height.
    list.SetFont(ui::Font().Height(-15).Bold());
    EXPECT_EQ(list.ItemHeight(), 16);
  }
}

TEST_F(Lists, AnchoredListKeepsWholeItemsWhenTheFormResizes) {
  ui::Form form(uitest::PlainLayout());
  ui::ListBox::Options o;
  o.itemHeight = 16;
  ui::ListBox list(&form, Props("Entries_List").At(10, 10, 150, 200).Anchored({true, true, false, true}), o);
  for (int h : {300, 283, 251, 330}) {
    form.SetClientSize(400, h);
    EXPECT_EQ(ClientHeight(list.Handle()) % 16, 0) << h;
    RECT r;
    GetWindowRect(list.Handle(), &r);
    EXPECT_EQ(list.Height(), r.bottom - r.top) << h;
    EXPECT_LE(list.Top() + list.Height(), h - 90) << "the bottom distance is kept, less a part row";
  }
}

ui::ListBox::Options Rows16() { return ui::ListBox::Options().ItemHeight(16); }

TEST_F(Lists, ItemsKeepTheirGreekText) {
  ui::Form form(uitest::PlainLayout());
  ui::ListBox list(&form, Props("L").At(10, 10, 150, 100), ui::ListBox::Options());
  list.Add("άνθρωπος");
  list.Add("cat *");
  list.Insert(0, "Ωραίος ");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"Ωραίος ", "άνθρωπος", "cat *"}));
  list.Delete(1);
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"Ωραίος ", "cat *"}));
  EXPECT_EQ(list.Item(5), "");
  EXPECT_EQ(list.Item(-1), "");
  list.SetItems({"ένα", "δύο", "τρία"});
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Item(2), "τρία");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.ItemIndex(), -1);
}

TEST_F(Lists, OnClickFiresForTheUsersSelectionNotForTheProgramsOne) {
  ui::Form form(uitest::PlainLayout());
  ui::ListBox list(&form, Props("L").At(10, 10, 150, 100), Rows16());
  for (const char* s : {"α", "β", "γ", "δ", "γάτα", "Cat"}) list.Add(s);
  std::vector<int> clicks;
  list.OnClick = [&](ui::Control&) { clicks.push_back(list.ItemIndex()); };
  std::vector<uint16_t> keys;
  list.OnKeyDown = [&](ui::Control&, uint16_t& key, ui::Shift) { keys.push_back(key); };
  form.ShowForm();
  list.SetItemIndex(1);
  Pump();
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(list.ItemIndex(), 1);
  list.SetFocus();
  Key(list.Handle(), VK_DOWN);  // keyboard
  Pump();
  Click(list.Handle(), 20, 3 * 16 + 5);  // mouse, on item 3
  Pump();
  Click(list.Handle(), 20, 3 * 16 + 5);  // the same item again is a click too
  Pump();
  EXPECT_EQ(clicks, (std::vector<int>{2, 3, 3}));
  EXPECT_EQ(keys, (std::vector<uint16_t>{VK_DOWN}));
  // A typed letter selects the next item that begins with it, a Latin or a Greek one in either
  // case, and wraps round.
  clicks.clear();
  for (wchar_t c : {L'\u03b3', L'\u03b3', L'c', L'z'}) {  // γ γ c z
    SendMessageW(list.Handle(), WM_CHAR, c, 1);
    Pump();
  }
  EXPECT_EQ(clicks, (std::vector<int>{4, 2, 5}));
  EXPECT_EQ(list.ItemIndex(), 5) << "a letter no item begins with changes nothing";
  SendMessageW(list.Handle(), WM_CHAR, L'\u0393', 1);  // Γ
  Pump();
  EXPECT_EQ(list.ItemIndex(), 2) << "a Greek capital finds the small letter";
  form.Hide();
}

TEST_F(Lists, ItemsAreDrawnInTheListsColoursAndTheSelectionInTheSystemsHighlight) {
  ui::Form form(uitest::PlainLayout());
  ui::ListBox list(&form, Props("L").At(10, 10, 150, 100).WithColor(ui::clWhite), Rows16());
  list.SetItems({"α", "β"});
  list.SetItemIndex(0);
  form.ShowForm();
  UpdateWindow(list.Handle());
  Pump(50);
  HDC dc = GetDC(list.Handle());
  const COLORREF selected = GetPixel(dc, 120, 8), other = GetPixel(dc, 120, 16 + 8), empty = GetPixel(dc, 120, 60);
  ReleaseDC(list.Handle(), dc);
  EXPECT_EQ(selected, GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(other, RGB(255, 255, 255));
  EXPECT_EQ(empty, RGB(255, 255, 255));
  form.Hide();
}

TEST_F(Lists, ItemAtAPointCountsOnlyExistingItems) {
  ui::Form form(uitest::PlainLayout());
  ui::ListBox list(&form, Props("L").At(10, 10, 150, 16 * 6 + 4), Rows16());
  for (int i = 0; i < 20; ++i) list.Add("λήμμα " + std::to_string(i));
  EXPECT_EQ(list.ItemAtPos(5, 5), 0);
  EXPECT_EQ(list.ItemAtPos(5, 2 * 16 + 1), 2);
  list.SetTopIndex(10);
  EXPECT_EQ(list.TopIndex(), 10);
  EXPECT_EQ(list.ItemAtPos(5, 2 * 16 + 1), 12);
  EXPECT_EQ(list.ItemAtPos(-3, 5), -1);
  list.Clear();
  list.Add("μόνο");
  EXPECT_EQ(list.ItemAtPos(5, 5), 0);
  EXPECT_EQ(list.ItemAtPos(5, 3 * 16), -1) << "below the last item";
}

TEST_F(Lists, BulkFillsPaintOnceAndNest) {
  ui::Form form(uitest::PlainLayout());
  ui::ListBox list(&form, Props("L").At(10, 10, 150, 200));
  form.ShowForm();
  std::vector<std::string> items;
  for (int i = 0; i < 7000; ++i) items.push_back("λέξη " + std::to_string(i));
  {
    ui::ListBox::Update outer(list, 7000);
    list.SetItems(items);  // takes its own, nested, update
    // The control does no drawing work per item: its scroll bar is brought up to date only
    // when the outer update ends.
    EXPECT_LT(ScrollMax(list.Handle()), 100);
    list.Add("τέλος");
  }
  EXPECT_EQ(ScrollMax(list.Handle()), 7000);
  EXPECT_EQ(list.Count(), 7001);
  EXPECT_EQ(list.Item(6999), "λέξη 6999");
  EXPECT_EQ(list.Item(7000), "τέλος");
  form.Hide();
}

TEST_F(Lists, EnterInTheListPressesTheDefaultButtonAndFocusFiresOnEnter) {
  ui::Form form(uitest::PlainLayout());
  ui::ListBox list(&form, Props("L").At(10, 10, 150, 100));
  ui::Button fill(&form, Props("Fill_List_Button").At(0, 0, 1, 1));
  list.Add("α");
  int entered = 0, pressed = 0;
  list.OnEnter = [&](ui::Control&) { ++entered; };
  fill.OnClick = [&](ui::Control&) { ++pressed; };
  form.SetDefaultButton(&fill);
  form.ShowForm();
  list.SetFocus();
  Key(list.Handle(), VK_RETURN);
  Pump();
  EXPECT_GE(entered, 1);
  EXPECT_EQ(pressed, 1);
  form.Hide();
}

TEST_F(Lists, ComboIsADropDownListShowingItsRows) {
  ui::Form form(uitest::PlainLayout());
  ui::ComboBox combo(&form, Props("ShortCuts_Combo").At(10, 10, 200, 21));
  EXPECT_EQ(GetWindowLongW(combo.Handle(), GWL_STYLE) & 3, CBS_DROPDOWNLIST);
  combo.Add("");
  for (int i = 1; i <= 30; ++i) combo.Add("Επιστήμη " + std::to_string(i));
  EXPECT_EQ(combo.Count(), 31);
  EXPECT_EQ(combo.Item(3), "Επιστήμη 3");
  int changes = 0;
  combo.OnChange = [&](ui::Control&) { ++changes; };
  combo.SetItemIndex(0);
  EXPECT_EQ(combo.ItemIndex(), 0);
  EXPECT_EQ(changes, 0);
  combo.SetDropDownCount(12);
  EXPECT_LT(combo.Height(), 40) << "the bounds are the closed field's";
  form.ShowForm();
  SetCursorPos(0, 0);  // away from the list, whose rows follow the mouse
  Pump(20);
  combo.SetDroppedDown(true);
  Pump();
  ASSERT_TRUE(combo.DroppedDown());
  COMBOBOXINFO info = {};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(combo.Handle(), &info));
  const int row = static_cast<int>(SendMessageW(combo.Handle(), CB_GETITEMHEIGHT, 0, 0));
  const int rows = ClientHeight(info.hwndList) / row;
  EXPECT_EQ(rows, 12);
  // Down in the open list and Enter: the user's pick.
  Key(info.hwndList, VK_DOWN);
  Key(info.hwndList, VK_RETURN);
  Pump(50);
  EXPECT_EQ(combo.ItemIndex(), 1);
  EXPECT_GE(changes, 1);
  form.Hide();
}

}  // namespace
