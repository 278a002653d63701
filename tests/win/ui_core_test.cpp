// The class library's core under Wine: forms, modal loops answered through the dialog hook,
// message boxes, Enter and Esc, the error report, graphic controls' mouse routing, anchors.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Application.h"
#include "Button.h"
#include "Dialogs.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "Screen.h"
#include "UiTestForm.h"

namespace {

using ui::Props;

ui::FormLayout DialogLayout() { return uitest::DialogLayout(300, 200); }

class TestDialog : public ui::Form {
 public:
  TestDialog()
      : Form(DialogLayout()),
        Name_Edit(this, Props("Name_Edit").At(10, 10, 200, 21)),
        Title_Label(this, Props("Title_Label").At(10, 40, 200, 16).Caption("Ετικέτα")),
        Ok_Button(this, Props("Ok_Button").At(10, 160, 80, 25).Caption("OK")),
        Cancel_Button(this, Props("Cancel_Button").At(100, 160, 80, 25).Caption("Άκυρο")) {
    Ok_Button.ModalResult = ui::mrOk;
    Cancel_Button.ModalResult = ui::mrCancel;
    SetDefaultButton(&Ok_Button);
    SetCancelButton(&Cancel_Button);
    Name_Edit.OnChange = [this](ui::Control&) { ++changes; };
    FireCreate();
  }
  ui::Edit Name_Edit;
  ui::Label Title_Label;
  ui::Button Ok_Button;
  ui::Button Cancel_Button;
  int changes = 0;
};

using UiCore = uitest::ControlTest;

TEST_F(UiCore, ModalDialogAnsweredThroughTheHookKeepsWhatWasTyped) {
  TestDialog dialog;
  bool hookRan = false;
  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog& d) {
    hookRan = true;
    EXPECT_EQ(d.form, &dialog);
    EXPECT_EQ(d.caption, "Δοκιμή");
    dialog.Name_Edit.SetText("Λεξικό");
    dialog.Ok_Button.Click();
  });
  EXPECT_EQ(dialog.ShowModal(), ui::mrOk);
  EXPECT_TRUE(hookRan);
  EXPECT_EQ(dialog.Name_Edit.Text(), "Λεξικό");
  EXPECT_EQ(dialog.changes, 1);
  EXPECT_FALSE(IsWindowVisible(dialog.Handle()));
}

TEST_F(UiCore, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
  struct Case {
    WPARAM key;
    int expected;
  };
  for (const Case c : {Case{VK_RETURN, ui::mrOk}, Case{VK_ESCAPE, ui::mrCancel}}) {
    TestDialog dialog;
    ui::Application::Get().SetDialogHook([&](const ui::OpenDialog&) {
      dialog.Name_Edit.SetFocus();
      Key(dialog.Name_Edit.Handle(), c.key);
    });
    EXPECT_EQ(dialog.ShowModal(), c.expected) << c.key;
  }
}

TEST_F(UiCore, TypedCharactersReachTheEditAsCp1253) {
  TestDialog dialog;
  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog&) {
    dialog.Name_Edit.SetFocus();
    for (wchar_t ch : std::wstring(L"\u03b1\u03b2c")) PostMessageW(dialog.Name_Edit.Handle(), WM_CHAR, ch, 1);
    Key(dialog.Name_Edit.Handle(), VK_RETURN);
  });
  EXPECT_EQ(dialog.ShowModal(), ui::mrOk);
  EXPECT_EQ(dialog.Name_Edit.Text(), "αβc");
  EXPECT_EQ(dialog.changes, 3);
}

TEST_F(UiCore, KeyPressSeesAndChangesCp1253Characters) {
  TestDialog dialog;
  std::string seen;
  dialog.Name_Edit.OnKeyPress = [&](ui::Control&, char& key) {
    seen += key;
    if (key == "α"[0]) key = "ω"[0];  // the handler may replace the character
    if (key == 'x') key = 0;           // or swallow it
  };
  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog&) {
    dialog.Name_Edit.SetFocus();
    for (wchar_t ch : std::wstring(L"\u03b1x\u03bb")) PostMessageW(dialog.Name_Edit.Handle(), WM_CHAR, ch, 1);
    Key(dialog.Name_Edit.Handle(), VK_RETURN);
  });
  EXPECT_EQ(dialog.ShowModal(), ui::mrOk);
  EXPECT_EQ(seen.substr(0, 3), "αxλ");
  EXPECT_EQ(dialog.Name_Edit.Text(), "ωλ");
}

TEST_F(UiCore, MessageBoxIsAnsweredThroughTheHook) {
  std::string seenText, seenCaption;
  ui::Application::Get().SetTitle("Velmoria");
  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog& d) {
    seenText = d.text;
    seenCaption = d.caption;
    ui::PressDialogButton(d.hwnd, IDNO);
  });
  EXPECT_EQ(ui::MessageBox("Να συνεχιστεί;", "Πρόβλημα", MB_YESNO), IDNO);
  EXPECT_EQ(seenText, "Να συνεχιστεί;");
  EXPECT_EQ(seenCaption, "Πρόβλημα");
  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog& d) {
    seenCaption = d.caption;
    ui::PressDialogButton(d.hwnd, IDOK);
  });
  ui::ShowMessage("Μήνυμα");
  EXPECT_EQ(seenCaption, "Velmoria");
}

TEST_F(UiCore, AnExceptionInAHandlerReachesTheErrorReport) {
  TestDialog dialog;
  std::string reported;
  ui::Application::Get().OnException = [&](const std::string& text) { reported = text; };
  dialog.Title_Label.OnClick = [](ui::Control&) { throw std::runtime_error("Κάτι χάλασε"); };
  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog&) {
    // A real click on the label: the form routes the mouse to its graphic child.
    PostMessageW(dialog.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 45));
    PostMessageW(dialog.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 45));
    PostMessageW(dialog.Cancel_Button.Handle(), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(dialog.ShowModal(), ui::mrCancel);
  EXPECT_EQ(reported, "Κάτι χάλασε");
}

TEST_F(UiCore, GraphicControlsGetTheirClicksInZOrder) {
  TestDialog dialog;
  ui::Label over(&dialog, Props("Over").At(10, 40, 50, 16).Caption("x"));
  int under = 0, top = 0;
  dialog.Title_Label.OnClick = [&](ui::Control&) { ++under; };
  over.OnClick = [&](ui::Control&) { ++top; };
  auto clickAt = [&](int x, int y) {
    SendMessageW(dialog.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(dialog.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  };
  clickAt(20, 45);   // both lie here: the later one is on top
  clickAt(100, 45);  // only the first
  EXPECT_EQ(top, 1);
  EXPECT_EQ(under, 1);
  dialog.Title_Label.BringToFront();
  clickAt(20, 45);
  EXPECT_EQ(under, 2);
  over.Hide();
  dialog.Title_Label.SetEnabled(false);
  clickAt(20, 45);  // hidden and disabled controls get nothing
  EXPECT_EQ(under, 2);
  EXPECT_EQ(top, 1);
}

TEST_F(UiCore, AnchorsFollowTheClientSize) {
  ui::FormLayout l = DialogLayout();
  l.border = ui::BorderStyle::Sizeable;
  ui::Form form(l);
  ui::Edit all(&form, Props("All").At(10, 10, 280, 100).Anchored(ui::Anchors::All()));
  ui::Edit right(&form, Props("Right").At(200, 150, 90, 20).Anchored({false, true, true, false}));
  ui::Edit fixed(&form, Props("Fixed").At(10, 150, 90, 20));
  form.SetClientSize(400, 300);
  EXPECT_EQ(form.ClientWidth(), 400);
  EXPECT_EQ(form.ClientHeight(), 300);
  EXPECT_EQ(all.Width(), 380);
  EXPECT_EQ(all.Height(), 200);
  EXPECT_EQ(right.Left(), 300);
  EXPECT_EQ(right.Top(), 150);
  EXPECT_EQ(fixed.Left(), 10);
  RECT r;
  GetWindowRect(all.Handle(), &r);
  EXPECT_EQ(r.right - r.left, 380);

  // Bounds set while the form is minimised (its client area empty) are those of the form's
  // size before: restored, the controls stand where they were put, and follow the next resize.
  ui::Label label(&form, Props("Label").At(10, 120, 100, 16).Anchored(ui::Anchors().Right()));
  form.ShowForm();
  ShowWindow(form.Handle(), SW_MINIMIZE);
  uitest::Pump(20);
  ASSERT_TRUE(IsIconic(form.Handle()));
  label.SetBounds(20, 120, 250, 16);
  right.SetBounds(100, 150, 90, 20);
  ShowWindow(form.Handle(), SW_RESTORE);
  uitest::Pump(20);
  ASSERT_FALSE(IsIconic(form.Handle()));
  ASSERT_EQ(form.ClientWidth(), 400);
  EXPECT_EQ(label.Width(), 250);
  EXPECT_EQ(right.Left(), 100);
  form.SetClientSize(420, 300);
  EXPECT_EQ(label.Width(), 270);
  EXPECT_EQ(right.Left(), 120);
  EXPECT_EQ(all.Width(), 400);
  form.Hide();
}

TEST_F(UiCore, FormsHaveTheirClientSizeAndCentreOnTheScreen) {
  TestDialog dialog;
  dialog.ShowForm();
  EXPECT_EQ(dialog.ClientWidth(), 300);
  EXPECT_EQ(dialog.ClientHeight(), 200);
  RECT r;
  GetWindowRect(dialog.Handle(), &r);
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  EXPECT_NEAR(cx, GetSystemMetrics(SM_CXSCREEN) / 2, 2);
  EXPECT_NEAR(cy, GetSystemMetrics(SM_CYSCREEN) / 2, 2);
  // No border icons: no system menu, so no close box.
  EXPECT_FALSE(GetWindowLongW(dialog.Handle(), GWL_STYLE) & WS_SYSMENU);
  dialog.Hide();
}

TEST_F(UiCore, CursorGuardRestoresTheSavedCursor) {
  ui::Screen::SetCursor(ui::Cursor::Default);
  {
    ui::CursorGuard busy(ui::Cursor::HourGlass);
    EXPECT_EQ(ui::Screen::GetCursor(), ui::Cursor::HourGlass);
  }
  EXPECT_EQ(ui::Screen::GetCursor(), ui::Cursor::Default);
}

}  // namespace
