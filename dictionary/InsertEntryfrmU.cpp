#include "InsertEntryfrmU.h"

#include <string>

#include "Dialogs.h"
#include "Files.h"
#include "InsertEntryForm.h"
#include "Text1253.h"
#include "UserFiles.h"
#include "WendleLib.h"

namespace L = forms::InsertEntry;

namespace {

constexpr char kFieldsMissing[] = "Πρέπει να συμπληρωθούν το Λήμμα και η Περιγραφή";
// A field holding characters that code page 1253 has no place for (Cyrillic, CJK, emoji, Latin
// letters with accents): the files would keep a '?' for each, so the field is refused as typed.
constexpr char kForeignCharacters[] =
    " περιέχει χαρακτήρες που το λεξικό δεν μπορεί να αποθηκεύσει (π.χ. κυριλλικά, κινέζικα, "
    "εικονίδια ή λατινικά γράμματα με τόνους).";
constexpr char kProblemCaption[] = "Πρόβλημα";
// A text longer than an entry can carry is refused here, before anything is written.
constexpr char kTextTooLong[] = "Το κείμενο της Περιγραφής είναι πολύ μεγάλο για ένα Λήμμα (έως 31000 χαρακτήρες).";
constexpr size_t kCategoryFrom = 11;  // 0-based: the description starts at position 12
constexpr size_t kCategoryLength = 200;

}  // namespace

TInsertEntryFrm::TInsertEntryFrm()
    : Form(L::Layout()),
      InsertEntry_Text(this, L::InsertEntry_Text()),
      Label1(this, L::Label1()),
      Label2(this, L::Label2()),
      InsertEntry_Descr(this, L::InsertEntry_Descr(), ui::Memo::Options().VScroll().WordWrap()),
      Label4(this, L::Label4()),
      InsertEntry_ShortCut(this, L::InsertEntry_ShortCut()),
      InsertCancel_Button(this, L::InsertCancel_Button(), ui::BitBtnKind::Cancel),
      InsertOk_Button(this, L::InsertOk_Button()) {
  try {
    InsertOk_Button.LoadGlyphFromResource(L::kOkGlyph, 2);
    InsertCancel_Button.LoadGlyphFromResource(L::kCancelGlyph, 2);
  } catch (...) {
    // The editor works without its pictures.
  }
  InsertEntry_Text.SetMaxLength(L::kHeadwordLength);
  InsertEntry_Descr.SetMaxLength(0);
  InsertEntry_ShortCut.SetDropDownCount(12);
  // The tab order: the headword, the subject field, the text, then the buttons.
  SetWindowPos(InsertEntry_ShortCut.Handle(), InsertEntry_Text.Handle(), 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetDefaultButton(&InsertOk_Button);
  SetCancelButton(&InsertCancel_Button);
  SetActiveControl(&InsertEntry_Text);
  OnShow = ui::Handler(this, &TInsertEntryFrm::FormShow);
  InsertOk_Button.OnClick = ui::Handler(this, &TInsertEntryFrm::InsertOk_ButtonClick);
  InsertCancel_Button.OnClick = ui::Handler(this, &TInsertEntryFrm::InsertCancel_ButtonClick);
  FireCreate();
}

void TInsertEntryFrm::FormShow(ui::Form&) {
  try {
    InsertEntry_Text.SetColor(L::kFieldColor);
    InsertEntry_Descr.SetColor(L::kFieldColor);
    FillCategoryCombo();
    if (EntryEditMode == "INSERT") {
      InsertEntry_Text.SetText("");
      InsertEntry_Descr.SetText("");
      InsertEntry_ShortCut.SetItemIndex(-1);
    } else if (EntryEditMode == "UPDATE") {
      if (EditOrigin == 'A' || EditOrigin == 'L') {
        InsertEntry_Text.SetEnabled(false);
        InsertEntry_ShortCut.SetEnabled(false);
        SetActiveControl(&InsertEntry_Descr);
      }
      InsertEntry_Text.SetText(EditHeadword);
      InsertEntry_Descr.SetText(EditDescription);
      InsertEntry_ShortCut.SetItemIndex(EditCategoryIndex < InsertEntry_ShortCut.Count() ? EditCategoryIndex : -1);
      SetCaption(L::kUpdateCaption);
      InsertOk_Button.SetText(L::kUpdateButton);
    }
  } catch (...) {
  }
}

void TInsertEntryFrm::FillCategoryCombo() {
  try {
    rt::TextFile file = rt::TextFile::OpenRead(AbbreviationFileName);
    InsertEntry_ShortCut.Add(" ");
    while (!file.Eof()) {
      const std::string line = file.ReadLine();
      const std::string tail = line.size() > kCategoryFrom ? line.substr(kCategoryFrom, kCategoryLength) : "";
      InsertEntry_ShortCut.Add(std::string(cp1253::Trim(tail)));
    }
    file.Close();
  } catch (...) {
    // The items added so far stay; the entry can be stored without a subject field.
  }
}

void TInsertEntryFrm::InsertOk_ButtonClick(ui::Control&) {
  try {
    const std::string headword = InsertEntry_Text.Text();
    const std::string text = InsertEntry_Descr.Text();
    const bool insert = EntryEditMode == "INSERT";
    // A headword of blanks alone is stored as none: it counts as empty.
    if ((insert || EditOrigin == 'C') && (cp1253::TrimView(headword).empty() || text.empty())) {
      ui::ShowMessage(kFieldsMissing);
      return;
    }
    const bool headwordFits = InsertEntry_Text.TextFitsCodePage();
    if (!headwordFits || !InsertEntry_Descr.TextFitsCodePage()) {
      const std::string field = headwordFits ? "Η Περιγραφή" : "Το Λήμμα";
      ui::MessageBox(field + kForeignCharacters, kProblemCaption, MB_ICONEXCLAMATION | MB_OK);
      return;
    }
    if (text.size() > userfiles::MaxTextLength) {
      ui::ShowMessage(kTextTooLong);
      return;
    }
    const int32_t category = InsertEntry_ShortCut.ItemIndex() < 0 ? 0 : InsertEntry_ShortCut.ItemIndex();
    if (insert) {
      NewHeadword = headword;
      NewCategoryIndex = category;
      NewDescription = text;
    } else {
      EditHeadword = headword;
      EditCategoryIndex = category;
      EditDescription = text;
    }
    SetModalResult(ui::mrOk);
  } catch (...) {
    SetModalResult(ui::mrCancel);
  }
}

void TInsertEntryFrm::InsertCancel_ButtonClick(ui::Control&) {
  InsertEntry_Text.SetText("");
  InsertEntry_Descr.SetText("");
  InsertEntry_ShortCut.SetItemIndex(-1);
  SetModalResult(ui::mrCancel);
}
