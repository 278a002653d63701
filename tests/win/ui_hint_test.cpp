// Hints under Wine: the tooltip of the control under the mouse after the hint pause, gone after
// the hide pause, for windowed and graphic controls alike, following a hint that changes with the
// point (a list's items), and never for a control without ShowHint.
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>

#include "Button.h"
#include "Label.h"
#include "ListBox.h"
#include "PopupMenu.h"
#include "UiTestForm.h"

namespace {

using ui::Props;
using uitest::MouseMoveTo;
using uitest::OnScreen;
using uitest::Pump;
using uitest::PumpUntil;

bool HintShown() {
  HWND tip = ui::Application::Get().HintHandle();
  return tip && IsWindowVisible(tip);
}

std::wstring HintText() {
  HWND tip = ui::Application::Get().HintHandle();
  wchar_t text[1024] = {};
  TOOLINFOW ti = {};
  ti.cbSize = TTTOOLINFOW_V2_SIZE;
  ti.hwnd = ui::Application::Get().Handle();
  ti.uId = 1;
  ti.lpszText = text;
  SendMessageW(tip, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&ti));
  return text;
}

class Hints : public uitest::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ui::Application::Get().HintPause = 100;
    ui::Application::Get().HintHidePause = 600;
    SetCursorPos(0, 0);
    Pump(150);  // whatever hint an earlier test left goes
  }
  void TearDown() override {
    SetCursorPos(0, 0);
    Pump(150);
    ui::Application::Get().HintPause = 500;
    ui::Application::Get().HintHidePause = 2500;
    ControlTest::TearDown();
  }
};

TEST_F(Hints, ShowAfterThePauseAndGoAfterTheHidePauseForEveryKindOfControl) {
  ui::Form form(uitest::PlainLayout());
  ui::Button button(&form, Props("Copy_Button").At(20, 20, 60, 30).Hint("Αντιγραφή"));
  ui::Label label(&form, Props("CopyrightLabel").At(20, 100, 120, 16).Caption("Copyright ©")
                             .Hint("Πληροφορίες Copyright"));
  ui::Button silent(&form, Props("Plain").At(20, 200, 60, 30).Hint("κρυφό", false));
  form.ShowForm();
  struct Case {
    POINT at;
    const wchar_t* expected;  // null: no hint
  };
  const Case cases[] = {
      {OnScreen(form.Handle(), 40, 35), L"\u0391\u03bd\u03c4\u03b9\u03b3\u03c1\u03b1\u03c6\u03ae"},
      {OnScreen(form.Handle(), 40, 108), L"\u03a0\u03bb\u03b7\u03c1\u03bf\u03c6\u03bf\u03c1\u03af\u03b5\u03c2 Copyright"},
      {OnScreen(form.Handle(), 40, 215), nullptr},
  };
  for (const Case& c : cases) {
    MouseMoveTo(c.at);
    if (!c.expected) {
      Pump(400);
      EXPECT_FALSE(HintShown());
      continue;
    }
    ASSERT_TRUE(PumpUntil(HintShown, 2000)) << c.at.y;
    EXPECT_EQ(HintText(), c.expected);
    RECT r;
    GetWindowRect(ui::Application::Get().HintHandle(), &r);
    EXPECT_GT(r.top, c.at.y) << "below the cursor";
    EXPECT_TRUE(PumpUntil([] { return !HintShown(); }, 3000)) << "gone after the hide pause";
    Pump(300);
    EXPECT_FALSE(HintShown()) << "and not again while the mouse stays";
    MouseMoveTo({c.at.x + 1, c.at.y});
    Pump(300);
    EXPECT_FALSE(HintShown()) << "nor when it moves inside the control";
  }
  form.Hide();
}

TEST_F(Hints, AMenuOpenedFromTheControlTakesItsHintAway) {
  ui::Form form(uitest::PlainLayout());
  ui::Button button(&form, Props("Back_Button").At(20, 20, 60, 30).Hint("Προηγούμενο"));
  form.ShowForm();
  const POINT at = OnScreen(form.Handle(), 40, 35);
  MouseMoveTo(at);
  ASSERT_TRUE(PumpUntil(HintShown, 2000));
  ui::PopupMenu menu(&button);
  menu.Add("γάτα", 1, [](ui::MenuItem&) {});
  bool shownWhileOpen = true;
  ui::PopupMenu::SetOpenHook([&](const ui::PopupMenu::OpenMenu&) {
    shownWhileOpen = HintShown();
    EndMenu();
  });
  menu.Popup(at.x, at.y + 10);
  ui::PopupMenu::SetOpenHook(nullptr);
  EXPECT_FALSE(shownWhileOpen);
  form.Hide();
}

TEST_F(Hints, LeavingBeforeThePauseShowsNothing) {
  ui::Application::Get().HintPause = 1000;
  ui::Form form(uitest::PlainLayout());
  ui::Button button(&form, Props("Help_Button").At(20, 20, 60, 30).Hint("Βοήθεια"));
  form.ShowForm();
  MouseMoveTo(OnScreen(form.Handle(), 40, 35));
  MouseMoveTo(OnScreen(form.Handle(), 300, 250));  // the bare form: it has no hint
  Pump(1200);
  EXPECT_FALSE(HintShown());
  form.Hide();
}

TEST_F(Hints, AListsHintFollowsTheItemUnderTheMouseAndKeepsItsLineBreaks) {
  ui::Form form(uitest::PlainLayout());
  ui::ListBox::Options o;
  o.itemHeight = 16;
  ui::ListBox list(&form, Props("Entries_List").At(10, 10, 150, 16 * 8 + 4).Hint(""), o);
  list.Add("πρώτο");
  list.Add("δεύτερο");
  // As the dictionary's list does: the hint of the item under the mouse, two lines.
  list.OnMouseMove = [&](ui::Control&, ui::Shift, int x, int y) {
    const int i = list.ItemAtPos(x, y);
    list.Hint = i < 0 ? "" : list.Item(i) + "\r\nγραμμή " + std::to_string(i);
  };
  form.ShowForm();
  MouseMoveTo(OnScreen(list.Handle(), 30, 5));
  ASSERT_TRUE(PumpUntil(HintShown, 2000));
  EXPECT_EQ(HintText(), L"\u03c0\u03c1\u03ce\u03c4\u03bf\r\n\u03b3\u03c1\u03b1\u03bc\u03bc\u03ae 0");
  RECT r;
  GetWindowRect(ui::Application::Get().HintHandle(), &r);
  const int oneItemHeight = r.bottom - r.top;
  MouseMoveTo(OnScreen(list.Handle(), 30, 16 + 5));
  ASSERT_TRUE(PumpUntil([] { return HintShown() && HintText().rfind(L"\u03b4", 0) == 0; }, 2000));
  GetWindowRect(ui::Application::Get().HintHandle(), &r);
  EXPECT_EQ(r.bottom - r.top, oneItemHeight);
  MouseMoveTo(OnScreen(list.Handle(), 30, 16 * 5));  // below the last item: no hint
  EXPECT_TRUE(PumpUntil([] { return !HintShown(); }, 1000));
  form.Hide();
}

// The tooltip control keeps a tracking tooltip on the screen by itself; the hint relies on it.
TEST_F(Hints, AHintAtTheScreensEdgeStaysOnTheScreen) {
  ui::FormLayout l = uitest::PlainLayout(200, 60);
  l.position = ui::Position::Designed;
  ui::Form form(l);
  ui::Button button(&form, Props("Exit_Button").At(100, 20, 90, 30).Hint("Έξοδος από το λεξικό"));
  form.ShowForm();
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  RECT outer;
  GetWindowRect(form.Handle(), &outer);
  SetWindowPos(form.Handle(), nullptr, w - (outer.right - outer.left), h - (outer.bottom - outer.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  Pump(50);
  const POINT at = OnScreen(button.Handle(), 85, 25);
  MouseMoveTo(at);
  ASSERT_TRUE(PumpUntil(HintShown, 2000));
  RECT r;
  GetWindowRect(ui::Application::Get().HintHandle(), &r);
  EXPECT_LE(r.bottom, h);
  EXPECT_LE(r.right, w);
  EXPECT_LT(r.bottom, at.y) << "above the cursor";
  form.Hide();
}

TEST_F(Hints, AControlDestroyedUnderItsHintTakesTheHintAlong) {
  ui::Form form(uitest::PlainLayout());
  auto button = std::make_unique<ui::Button>(&form, Props("Exit_Button").At(20, 20, 60, 30).Hint("Έξοδος"));
  form.ShowForm();
  MouseMoveTo(OnScreen(form.Handle(), 40, 35));
  ASSERT_TRUE(PumpUntil(HintShown, 2000));
  button.reset();
  Pump(300);  // the poll runs with the control gone
  EXPECT_FALSE(HintShown());
  form.Hide();
}

}  // namespace
