// Quick translation, copy and paste: the window's handlers of its two buttons, of the three text
// controls' enter events, of the clipboard-viewer chain's two messages and of the application's
// deactivation.
#include "MainClipboard.h"

#include "Application.h"
#include "Guards.h"
#include "Main.h"

namespace {

// A copy in English mode is made under the Greek layout; on every exit the copy is recorded as
// the program's own, the English layout comes back and the copy's flag goes down, in that order.
class CopyScope {
 public:
  CopyScope(bool english, uint8_t& copying, MainClipboard& clipboard)
      : english_(english), copying_(copying), clipboard_(clipboard), before_(ui::Clipboard::SequenceNumber()) {
    if (english_) ActivateKeyboardLayout(GreekLayout, 0);  // null on failure: the copy goes on
    copying_ = 1;
  }
  ~CopyScope() {
    clipboard_.OwnCopyEnded(before_);
    if (english_) ActivateKeyboardLayout(EnglishLayout, 0);
    copying_ = 0;
  }
  CopyScope(const CopyScope&) = delete;
  CopyScope& operator=(const CopyScope&) = delete;

 private:
  bool english_;
  uint8_t& copying_;
  MainClipboard& clipboard_;
  DWORD before_;
};

// The whole text of an edit copied, its selection then removed.
void CopyAll(ui::Edit& edit) {
  edit.SelectAll();
  edit.CopyToClipboard();
  edit.SetSelection(0, 0);
}

}  // namespace

void MainClipboard::Join() { viewer_.Join(form_.Handle()); }

void MainClipboard::OwnCopyEnded(DWORD before) {
  const DWORD after = ui::Clipboard::SequenceNumber();
  if (after != before) ownCopy_ = after;
}

bool MainClipboard::HoldsOwnCopy() const { return ownCopy_ != 0 && ui::Clipboard::SequenceNumber() == ownCopy_; }

void MainClipboard::CopyThroughStaging(const std::string& text) {
  form_.Clipboard_Edit.SetText(text);
  form_.Clipboard_Edit.SelectAll();
  form_.Clipboard_Edit.CopyToClipboard();
}

void TMainLex::AutoTranslate_ButtonClick(ui::Control&) {
  AutoTranslateOn = static_cast<uint8_t>(1 - AutoTranslateOn);
  ui::Application& app = ui::Application::Get();
  if (AutoTranslateOn == 1) {
    ui::Clipboard::Clear();
    app.SetTitle(kAutoTranslateTitle);
    SetCaption(kAutoTranslateCaption);
    AutoTranslate_Button.SetGlyph(CancelAutoTrImage.GetPicture());
    AutoTranslate_Button.Hint = kCancelAutoTranslateHint;
    Clipboard.Join();
  } else {
    app.SetTitle(kAppTitle);
    SetCaption(kAppTitle);
    AutoTranslate_Button.SetGlyph(AutoTrImage.GetPicture());
    AutoTranslate_Button.Hint = kAutoTranslateHint;
    Clipboard.Leave();
  }
}

LRESULT TMainLex::WMDrawClipboard(WPARAM, LPARAM) {
  if (ui::Clipboard::HasText() && CopyingToClipboard == 0 && !Clipboard.HoldsOwnCopy()) {
    Entry_Text.SetText("");
    Entry_Text.PasteFromClipboard();
    ui::Application& app = ui::Application::Get();
    if (app.Minimized()) app.Restore();
  }
  Clipboard.PassDraw();
  return 0;
}

LRESULT TMainLex::WMChangeCBChain(WPARAM removed, LPARAM successor) {
  Clipboard.ChainChanged(removed, successor);
  return 0;
}

void TMainLex::AppDeactivate() {
  if (AutoTranslateOn == 1) ui::Application::Get().Minimize();
}

void TMainLex::Copy_ButtonClick(ui::Control&) {
  Silently([&] {
    CopyScope scope(InputLanguage == Language::English, CopyingToClipboard, Clipboard);
    if (FocusedControl == "DESCRIPTION_TEXT") {
      if (Description_Text.SelLength() > 0) Clipboard.CopyThroughStaging(Description_Text.SelText());
      else CopyAll(Description_Text);
    } else if (Entries_List.ItemIndex() >= 0) {
      Clipboard.CopyThroughStaging(Entries_List.Item(Entries_List.ItemIndex()));
    } else if (!Entry_Text.Text().empty()) {
      if (Entry_Text.SelLength() > 0) Entry_Text.CopyToClipboard();
      else CopyAll(Entry_Text);
    }
  });
}

void TMainLex::Paste_ButtonClick(ui::Control&) {
  Silently([&] {
    Entry_Text.SetText("");
    Entry_Text.PasteFromClipboard();
    Entry_Text.SetFocus();
  });
}

void TMainLex::Entries_ListEnter(ui::Control&) { FocusedControl = "ENTRIES_LIST"; }

void TMainLex::Description_Text_Enter(ui::Control&) { FocusedControl = "DESCRIPTION_TEXT"; }

void TMainLex::Entry_TextEnter(ui::Control&) {
  FocusedControl = "ENTRY_TEXT";
  Entry_Text.SelectAll();
}
