// TMainLex: the entry list's fills in their six modes and the user-entries listing, the Enter key,
// the search dialog and the hidden button that lists the English headwords.
#include <memory>

#include "Application.h"
#include "ListScans.h"
#include "Main.h"
#include "Screen.h"
#include "SearchFormU.h"
#include "Text1253.h"

namespace {
// The subject-field test of a fill; none for an empty code.
CategoryTest SubjectTest(Language language, const std::string& category) {
  if (category.empty()) return nullptr;
  return [language, category](int32_t position) { return HasCategory(position, language, category); };
}
}  // namespace

void TMainLex::FillEntriesList(FillMode mode, int32_t position, const std::string& category,
                               bool userEntries) {
  try {
    ui::CursorGuard hourglass(ui::Cursor::HourGlass, SavedCursor);
    // The list is emptied and filled without painting in between: one repaint at the end.
    ui::ListBox::Update batch(Entries_List);
    const std::string text = cp1253::Trim(Entry_Text.Text());
    if (!text.empty()) {
      // The history's one entry is looked up in the index its caption's language gives, the same
      // rule the display recorded it with; every other fill follows the first character.
      if (mode == FillMode::Specific) SetLanguage(LanguageOf(text));
      else DetectInputLanguage();
    }
    ClearEntryDisplay();
    const Language language = InputLanguage;
    const Index& index = IndexOf(language);
    const CategoryTest test = SubjectTest(InputLanguage, category);
    EntryListing listing;
    bool specific = false;
    if (!text.empty()) {
      const std::string query = PrepareQuery(text, language);
      if (mode == FillMode::Start) ListStart(index, language, query, test, listing);
      else if (mode == FillMode::Contain) ListContain(index, language, query, test, listing);
      else if (mode == FillMode::End) ListEnd(index, language, query, test, listing);
      else if (mode == FillMode::Specific && position >= 1 && position < IndexSlots) {
        listing.Add(ItemText(index[position]), position);
        specific = true;
      }
    } else if (userEntries) {
      ListUserEntries(EnglishIndex, GreekIndex, listing);
    } else if (mode == FillMode::Multi) {
      const std::string* first = !SearchStart.empty() ? &SearchStart : !SearchContain.empty() ? &SearchContain : &SearchEnd;
      SetLanguage(LanguageOf(*first));
      const Language multi = InputLanguage;
      auto prepare = [multi](const std::string& c) { return c.empty() ? c : PrepareQuery(cp1253::Trim(c), multi); };
      ListMulti(IndexOf(multi), multi, prepare(SearchStart), prepare(SearchContain), prepare(SearchEnd),
                SubjectTest(InputLanguage, category), listing);
    } else if (mode == FillMode::Shortcut) {
      ListShortcut(EnglishIndex, GreekIndex, SubjectTest(Language::English, category),
                   SubjectTest(Language::Greek, category), listing);
    }
    // One repaint for the whole list.
    ShowListing(std::move(listing));
    if (Entries_List.Count() > 0) Entries_List.SetItemIndex(0);
    if (Entries_List.Count() == 0) UserEntries.NoEntry();
    if (specific) {
      SetSearchTextQuietly(index[position].Headword.Str());
      Entries_ListClick(Entries_List);
    }
  } catch (...) {
    // A failed fill ends silently; the cursor is back.
  }
}

void TMainLex::Fill_List_ButtonClick(ui::Control&) {
  try {
    BackAndForward.ClearForward();
    FillEntriesList(ListMode, 0, CategoryFilter, false);
  } catch (...) {
  }
}

void TMainLex::Search_ButtonClick(ui::Control&) {
  std::unique_ptr<TSearchForm> dialog;
  try {
    dialog = std::make_unique<TSearchForm>();
    // The subject fields: an empty first item (none), then the flagged rows in file order. The
    // code table holds 200; further rows are not offered.
    constexpr size_t kCodes = 201;
    std::vector<std::string> codes(1);
    dialog->ShortCuts_Combo.Add("");
    for (int32_t row = 1; row <= AbbreviationCount && row < static_cast<int32_t>(Abbreviations.size()); ++row) {
      const AbbreviationRecord& a = Abbreviations[row];
      if (!a.SubjectField || codes.size() >= kCodes) continue;
      dialog->ShortCuts_Combo.Add(a.Description.Str());
      codes.push_back(a.Code.Str());
    }
    dialog->ShortCuts_Combo.SetItemIndex(0);
    const int result = dialog->ShowModal();
    SetFocus();
    if (result == ui::mrOk) {
      Entry_Text.SetText("");
      ui::CursorGuard hourglass(ui::Cursor::HourGlass, SavedCursor);
      SearchStart = dialog->Start_Edit.Text();
      SearchContain = dialog->Contain_edit.Text();
      SearchEnd = dialog->End_Edit.Text();
      const int chosen = dialog->ShortCuts_Combo.ItemIndex();
      SearchCategory = chosen >= 0 && chosen < static_cast<int>(codes.size()) ? codes[chosen] : std::string();
      BackAndForward.ClearForward();
      const int texts = !SearchStart.empty() + !SearchContain.empty() + !SearchEnd.empty();
      auto single = [this](const std::string& criterion, FillMode mode) {
        SetSearchTextQuietly(criterion);
        FillEntriesList(mode, 0, SearchCategory, false);
      };
      if (texts == 1 && !SearchStart.empty()) single(SearchStart, FillMode::Start);
      else if (texts == 1 && !SearchContain.empty()) single(SearchContain, FillMode::Contain);
      else if (texts == 1) single(SearchEnd, FillMode::End);
      else if (texts == 0 && !SearchCategory.empty()) FillEntriesList(FillMode::Shortcut, 0, SearchCategory, false);
      else if (texts >= 2) single("", FillMode::Multi);
    }
  } catch (...) {
    // Ends silently; the dialog is freed, the cursor back, the search box focused.
  }
  dialog.reset();
  ui::Screen::SetCursor(SavedCursor);
  Entry_Text.SetFocus();
}

void TMainLex::WholeLex_ButtonClick(ui::Control&) {
  Fill_List_Button.SetFocus();
  Entry_Text.SetText("");
  ClearEntryDisplay();
  EntryListing listing;
  ListWholeEnglish(EnglishIndex, listing);
  ShowListing(std::move(listing));
}
