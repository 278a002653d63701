#include "MainToolbar.h"

#include "Main.h"

namespace L = forms::MainLex;

namespace {

using ButtonHandler = void (TMainLex::*)(ui::Control&);

// The window's members for each group of the layout's table, and the handlers of their clicks.
struct GroupMembers {
  ui::BitBtn TMainLex::*main;
  ui::BitBtn TMainLex::*menu;
  ButtonHandler click;
  ButtonHandler menuClick;
};
const GroupMembers kMembers[L::kToolCount] = {
    {&TMainLex::Lang_Button, nullptr, &TMainLex::Lang_ButtonClick, nullptr},
    {&TMainLex::Prev_Button, &TMainLex::PrevMenu_Button, &TMainLex::Prev_ButtonClick, &TMainLex::PrevMenu_ButtonClick},
    {&TMainLex::Next_Button, &TMainLex::NextMenu_Button, &TMainLex::Next_ButtonClick, &TMainLex::NextMenu_ButtonClick},
    {&TMainLex::Copy_Button, nullptr, &TMainLex::Copy_ButtonClick, nullptr},
    {&TMainLex::Paste_Button, nullptr, &TMainLex::Paste_ButtonClick, nullptr},
    {&TMainLex::Print_Button, nullptr, &TMainLex::Print_ButtonClick, nullptr},
    {&TMainLex::Search_Button, nullptr, &TMainLex::Search_ButtonClick, nullptr},
    {&TMainLex::DescrSearch_Button, nullptr, &TMainLex::DescrSearch_ButtonClick, nullptr},
    {&TMainLex::AutoTranslate_Button, nullptr, &TMainLex::AutoTranslate_ButtonClick, nullptr},
    {&TMainLex::CustomEntries_Button, nullptr, &TMainLex::CustomEntries_ButtonClick, nullptr},
    {&TMainLex::ShortCuts_Button, nullptr, &TMainLex::ShortCuts_ButtonClick, nullptr},
    {&TMainLex::Help_Button, nullptr, &TMainLex::Help_ButtonClick, nullptr},
    {&TMainLex::Pin_Button, nullptr, &TMainLex::Pin_ButtonClick, nullptr},
    {&TMainLex::Exit_Button, nullptr, &TMainLex::Exit_ButtonClick, nullptr},
};

// The button's click, and its mouse move, which raises its group n and does nothing else.
void Bind(ui::BitBtn& button, TMainLex& form, ButtonHandler handler, int n) {
  button.OnClick = ui::Handler(&form, handler);
  button.OnMouseMove = [&form, n](ui::Control&, ui::Shift, int, int) { form.HighlightToolButton(n); };
}

}  // namespace

MainToolbar::MainToolbar(TMainLex& form) : form_(form) {
  for (int k = 0; k < L::kToolCount; ++k) {
    const GroupMembers& m = kMembers[k];
    groups_[k] = {&(form.*m.main), m.menu ? &(form.*m.menu) : nullptr};
  }
}

void MainToolbar::BindButtons() {
  for (int k = 0; k < L::kToolCount; ++k) {
    Bind(*groups_[k].main, form_, kMembers[k].click, k + 1);
    if (groups_[k].menu) Bind(*groups_[k].menu, form_, kMembers[k].menuClick, k + 1);
  }
}

void MainToolbar::LoadGlyphs() {
  for (int k = 0; k < L::kToolCount; ++k) {
    groups_[k].main->LoadGlyphFromResource(L::kToolbar[k].main.glyph);
    if (groups_[k].menu) groups_[k].menu->LoadGlyphFromResource(L::kToolbar[k].menu.glyph);
  }
}

void MainToolbar::Highlight(int n) {
  for (int k = 0; k < L::kToolCount; ++k) {
    const L::ToolGroup& bounds = L::kToolbar[k];
    ui::BitBtn& main = *groups_[k].main;
    ui::BitBtn* menu = groups_[k].menu;
    const bool raised = main.Top() == bounds.main.rest.top - 1;
    if (k + 1 == n) {
      if (main.Top() != bounds.main.rest.top) continue;
      main.SetBounds(bounds.RaisedMain());
      main.BringToFront();
      if (menu) {
        menu->SetBounds(bounds.RaisedMenu());
        menu->BringToFront();
      }
    } else if (raised || n == -1) {
      main.SetBounds(bounds.main.rest);
      if (menu) menu->SetBounds(bounds.menu.rest);
    }
  }
}
