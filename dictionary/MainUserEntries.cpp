#include "MainUserEntries.h"

#include <memory>

#include "Dialogs.h"
#include "EntryDisplay.h"
#include "Files.h"
#include "Folders.h"
#include "InsertEntryfrmU.h"
#include "Main.h"
#include "MainLex.h"
#include "Screen.h"
#include "SelectCustomDirFormU.h"
#include "Text1253.h"
#include "WendleLib.h"

namespace {

constexpr size_t kHeadingLength = sizeof SupplementHeading;  // the heading with its CR: the supplement begins after it
constexpr char kDeleteQuestion[] = "Να διαγραφεί το Λήμμα;";
constexpr char kDeleteCaption[] = "Επιβεβαίωση Διαγραφής";
constexpr char kUserMark[] = " *";

const char* FailureText(userfiles::Outcome outcome) {
  using userfiles::Outcome;
  switch (outcome) {
    case Outcome::Full:
      return "Δεν χωρούν άλλα Λήμματα σε αυτή τη γλώσσα. Η αλλαγή δεν αποθηκεύτηκε.";
    case Outcome::TooLong:
      return "Το Λήμμα ή η Περιγραφή είναι πολύ μεγάλα. Η αλλαγή δεν αποθηκεύτηκε.";
    case Outcome::Damaged:
      return "Τα αρχεία των Λημμάτων σας είναι κατεστραμμένα. Η αλλαγή δεν αποθηκεύτηκε και τα αρχεία "
             "έμειναν όπως ήταν.";
    default:
      return "Η αλλαγή δεν ήταν δυνατό να αποθηκευτεί. Τα Λήμματά σας έμειναν όπως ήταν.";
  }
}

// The code of abbreviation row `row`, none for row 0 or less or beyond the table.
std::string CodeOfRow(int32_t row) {
  if (row <= 0 || static_cast<size_t>(row) >= Abbreviations.size()) return {};
  return Abbreviations[static_cast<size_t>(row)].Code.Str();
}

// The first row whose code equals `code`; 0 for none, for an empty code and for "MULTI".
int32_t RowOfCode(const std::string& code) {
  if (code.empty() || code == MultiCategory) return 0;
  for (int32_t r = 1; r <= AbbreviationCount && static_cast<size_t>(r) < Abbreviations.size(); ++r)
    if (Abbreviations[static_cast<size_t>(r)].Code == code) return r;
  return 0;
}

}  // namespace

void MainUserEntries::SetUpMenu() {
  form_.CustomEntriesMenu.AutoPopup = false;
  form_.CustomEntriesMenu.AnimateLeftToRight = form_.CustomEntriesMenu.AnimateTopToBottom = true;
  ui::MenuItem* items[] = {&form_.CustomEntriesItem, &form_.InsertEntryItem, &form_.ModifyEntryItem,
                           &form_.DeleteEntryItem};
  for (size_t i = 0; i < 4; ++i) {
    try {
      pictures_[i].LoadFromResource(forms::MainLex::kUserEntryPictures[i]);
      items[i]->Bitmap = pictures_[i].Handle();
    } catch (...) {
      // The item works without its picture.
    }
  }
  NoEntry();
}

void MainUserEntries::NoEntry() {
  form_.ModifyEntryItem.Enabled = false;
  form_.DeleteEntryItem.Enabled = false;
}

void MainUserEntries::EntryShown(char origin) {
  form_.ModifyEntryItem.Enabled = true;
  form_.DeleteEntryItem.Enabled = origin == 'C';
}

// --- the menu and its commands -----------------------------------------------------------------

void MainUserEntries::PopupMenu() {
  try {
    PopupUnder(form_.CustomEntriesMenu, form_.CustomEntries_Button);
  } catch (...) {
  }
}

void MainUserEntries::ListEntries() {
  try {
    form_.Entry_Text.SetText("");
    ClearEntryDisplay();
    form_.NextMenu.Clear();
    form_.FillEntriesList(ListMode, 0, CategoryFilter, true);
  } catch (...) {
  }
}

bool MainUserEntries::RunEditor() {
  auto editor = std::make_unique<TInsertEntryFrm>();
  const bool ok = editor->ShowModal() == ui::mrOk;
  form_.SetFocus();
  return ok;
}

void MainUserEntries::EditThenStore(void (MainUserEntries::*store)()) {
  if (!RunEditor()) return;
  const ui::CursorGuard hourglass = view_.Hourglass();
  (this->*store)();
  LoadIndexes(view_.IndexSupplements());
}

void MainUserEntries::Insert() {
  try {
    EntryEditMode = "INSERT";
    if (!PrepareCustomFiles()) return;
    EditThenStore(&MainUserEntries::InsertCustomEntry);
  } catch (...) {
  }
  view_.RestoreCursor();
}

bool MainUserEntries::SelectedRecord(int32_t& item, Language& language, IndexRecord& record) {
  item = form_.Entries_List.ItemIndex();
  return view_.EntryAt(item, language, record);
}

void MainUserEntries::Modify() {
  try {
    int32_t item = 0;
    Language language = Language::English;
    IndexRecord record{};
    if (!SelectedRecord(item, language, record)) return;
    EditHeadword.clear();
    EditDescription.clear();
    EditCategoryIndex = 0;
    EditHeadword = form_.Entries_List.Item(item);
    if (record.Origin == 'C' && EditHeadword.size() >= 2) EditHeadword.resize(EditHeadword.size() - 2);
    EntryEditMode = "UPDATE";
    const std::string code = record.Category.Str();
    EditCategoryIndex = RowOfCode(code);
    if (!PrepareCustomFiles()) return;
    EditOrigin = record.Origin;
    const std::string shown = form_.Description_Text.Text();
    if (record.Origin == 'C') {
      std::string text = shown;
      if (!code.empty()) {
        // Byte for byte, so the place found in the lowered text is the place in the text.
        const size_t at = cp1253::LowerCodePage(text).find(cp1253::LowerCodePage(code));
        if (at != std::string::npos) text.erase(at, code.size());
      }
      EditDescription = std::string(cp1253::TrimLeft(text));
    } else if (record.Origin == 'A') {
      const size_t at = shown.find(SupplementHeading);
      if (at != std::string::npos && at + kHeadingLength <= shown.size())
        EditDescription = std::string(cp1253::TrimLeft(std::string_view(shown).substr(at + kHeadingLength)));
    }
    EditThenStore(&MainUserEntries::SaveEditedEntry);
  } catch (...) {
  }
  view_.RestoreCursor();
}

void MainUserEntries::Delete() {
  try {
    if (ui::MessageBox(kDeleteQuestion, kDeleteCaption, MB_YESNO | MB_DEFBUTTON1) != IDYES) return;
    if (!PrepareCustomFiles()) return;
    const ui::CursorGuard hourglass = view_.Hourglass();
    DeleteCustomEntry();
  } catch (...) {
  }
  view_.RestoreCursor();
}

// --- the user folder ---------------------------------------------------------------------------

bool MainUserEntries::PrepareCustomFiles() {
  try {
    if (!EnglishCustomIndex.empty() && rt::FileExists(EnglishCustomIndex)) return true;
    bool ok = false;
    std::string folder;
    if (!IniPath.empty() && rt::FileExists(IniPath)) {
      const std::string line = ReadIniLine(IniPath);
      if (line.empty()) {
        ok = AskCustomDir("NULL");
        folder = CustomDir;
      } else if (rt::DirectoryExists(line)) {
        ok = true;
        folder = line;
      } else {
        ok = AskCustomDir("INVALID");
        folder = CustomDir;
      }
    } else {
      const std::string program = AppDir + "Velmor.exe";
      const uint32_t attributes = rt::GetAttributes(program);
      if (attributes == rt::kNoAttributes || (attributes & rt::kAttrReadOnly) != 0) {
        ok = AskCustomDir("NULL");
        folder = CustomDir;
      } else {
        ok = true;
        folder = AppDir + "Data";
        SaveIniLine(folder);
      }
    }
    if (ok) {
      userfiles::SetUserFilePaths(folder + "\\");
      return true;
    }
  } catch (...) {
  }
  for (std::string* path : {&EnglishCustomIndex, &EnglishCustomData, &GreekCustomIndex, &GreekCustomData,
                            &TempIndexFile, &TempDataFile})
    path->clear();
  return false;
}

bool MainUserEntries::AskCustomDir(const std::string& mode) {
  bool chosen = false;
  try {
    auto dialog = std::make_unique<TSelectCustomDirForm>();
    dialog->Mode = mode;
    const int result = dialog->ShowModal();
    form_.SetFocus();
    if (result == ui::mrOk && !dialog->Dir_Edit.Text().empty()) {
      CustomDir = dialog->Dir_Edit.Text();
      SaveIniLine(CustomDir);
      chosen = true;
    }
  } catch (...) {
  }
  rt::SetCurrentDir(AppDir);  // the dialog's folder list moves the current folder; result not tested
  return chosen;
}

// --- the changes -------------------------------------------------------------------------------

bool MainUserEntries::Report(userfiles::Outcome outcome) {
  using userfiles::Outcome;
  if (outcome == Outcome::Stored || outcome == Outcome::Unchanged) return true;
  ui::ShowMessage(FailureText(outcome));
  return false;
}

void MainUserEntries::InsertCustomEntry() {
  if (NewHeadword.empty()) return;
  const Language language = LanguageOf(NewHeadword);
  const userfiles::NewEntry entry{NewHeadword, NewDescription, CodeOfRow(NewCategoryIndex)};
  if (Report(userfiles::InsertEntry(userfiles::CurrentPaths(), language, IndexOf(language), entry)))
    ClearEntryDisplay();
}

void MainUserEntries::SaveEditedEntry() {
  if (EditHeadword.empty()) return;
  int32_t item = 0;
  Language language = Language::English;
  IndexRecord record{};
  if (!SelectedRecord(item, language, record)) return;
  userfiles::Outcome outcome = userfiles::Outcome::Unchanged;
  if (EditOrigin == 'C') {
    // The user entry's line replaced in one rewrite: its text is never lost between two.
    const Language target = LanguageOf(EditHeadword);
    const userfiles::NewEntry entry{EditHeadword, EditDescription, CodeOfRow(EditCategoryIndex)};
    if (target == language) {
      outcome = userfiles::ChangeEntry(userfiles::CurrentPaths(), language, IndexOf(language), record.Number, entry);
    } else {
      // A headword moved to the other language: the new entry first, so that a failure loses nothing.
      outcome = userfiles::InsertEntry(userfiles::CurrentPaths(), target, IndexOf(target), entry);
      if (outcome == userfiles::Outcome::Stored)
        outcome = userfiles::DeleteEntry(userfiles::CurrentPaths(), language, IndexOf(language), record.Number);
    }
  } else if (EditOrigin == 'A' || EditOrigin == 'L') {
    outcome = userfiles::SaveSupplement(userfiles::CurrentPaths(), language, IndexOf(language), record.Number,
                                        EditOrigin, EditDescription);
  } else {
    return;
  }
  if (Report(outcome)) ClearEntryDisplay();
}

void MainUserEntries::DeleteCustomEntry() {
  int32_t item = 0;
  Language language = Language::English;
  IndexRecord record{};
  if (!SelectedRecord(item, language, record)) return;
  if (!Report(userfiles::DeleteEntry(userfiles::CurrentPaths(), language, IndexOf(language), record.Number))) return;
  view_.RemoveListedEntry(item, language);
  form_.Description_Text.SetText("");
  LoadIndexes(view_.IndexSupplements());
}
