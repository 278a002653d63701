// Quick translation, copy and paste, and the window's place in the clipboard-viewer chain.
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

void MainClipboard::PasteIntoSearchBox() {
  form_.Entry_Text.SetText("");
  form_.Entry_Text.PasteFromClipboard();
}

void MainClipboard::CopyThroughStaging(const std::string& text) {
  form_.Clipboard_Edit.SetText(text);
  form_.Clipboard_Edit.SelectAll();
  form_.Clipboard_Edit.CopyToClipboard();
}

void MainClipboard::ToggleQuickTranslation() {
  TMainLex& f = form_;
  AutoTranslateOn = static_cast<uint8_t>(1 - AutoTranslateOn);
  ui::Application& app = ui::Application::Get();
  if (AutoTranslateOn == 1) {
    ui::Clipboard::Clear();
    app.SetTitle(kAutoTranslateTitle);
    f.SetCaption(kAutoTranslateCaption);
    f.AutoTranslate_Button.SetGlyph(f.CancelAutoTrImage.GetPicture());
    f.AutoTranslate_Button.Hint = kCancelAutoTranslateHint;
    Join();
  } else {
    app.SetTitle(kAppTitle);
    f.SetCaption(kAppTitle);
    f.AutoTranslate_Button.SetGlyph(f.AutoTrImage.GetPicture());
    f.AutoTranslate_Button.Hint = kAutoTranslateHint;
    Leave();
  }
}

LRESULT MainClipboard::ClipboardDrawn() {
  if (ui::Clipboard::HasText() && CopyingToClipboard == 0 && !HoldsOwnCopy()) {
    PasteIntoSearchBox();
    ui::Application& app = ui::Application::Get();
    if (app.Minimized()) app.Restore();
  }
  PassDraw();
  return 0;
}

LRESULT MainClipboard::ClipboardChainChanged(WPARAM removed, LPARAM successor) {
  ChainChanged(removed, successor);
  return 0;
}

void MainClipboard::AppDeactivated() {
  if (AutoTranslateOn == 1) ui::Application::Get().Minimize();
}

void MainClipboard::Copy() {
  TMainLex& f = form_;
  Silently([&] {
    CopyScope scope(view_.CurrentLanguage() == Language::English, CopyingToClipboard, *this);
    if (FocusedControl == "DESCRIPTION_TEXT") {
      if (f.Description_Text.SelLength() > 0) CopyThroughStaging(f.Description_Text.SelText());
      else CopyAll(f.Description_Text);
    } else if (f.Entries_List.ItemIndex() >= 0) {
      CopyThroughStaging(f.Entries_List.Item(f.Entries_List.ItemIndex()));
    } else if (!f.Entry_Text.Text().empty()) {
      if (f.Entry_Text.SelLength() > 0) f.Entry_Text.CopyToClipboard();
      else CopyAll(f.Entry_Text);
    }
  });
}

void MainClipboard::Paste() {
  Silently([&] {
    PasteIntoSearchBox();
    form_.Entry_Text.SetFocus();
  });
}

void MainClipboard::SearchBoxEntered() {
  FocusedControl = "ENTRY_TEXT";
  form_.Entry_Text.SelectAll();
}
