// TMainLex: the entry display, the look-up as the user types, the search box's keys, the list
// click, the double-click word pick, the window's size and the list's tooltip.
#include "Application.h"
#include "Guards.h"
#include "ListScans.h"
#include "Main.h"
#include "UserFiles.h"
#include "WendleLib.h"

void TMainLex::ShowEntry(int32_t i) {
  if (i == -1) return;
  try {
    const std::string item = Entries_List.Item(i);
    const Language language = LanguageOf(item);
    const Index& index = IndexOf(language);
    const int32_t p = EntryIndexes.at(static_cast<size_t>(i));
    const IndexRecord& r = index.at(static_cast<size_t>(p));

    Entry_Label.SetText(r.Headword.Str());
    const SIZE extent = Entry_Label.TextExtent();
    Entry_Label.Alignment = extent.cx > Description_Text.Width() ? ui::Align::Left : ui::Align::Right;
    Entry_Label.SetBounds(Description_Text.Left(), Entry_Label.Top(), Description_Text.Width(), extent.cy);
    Entry_Label.Invalidate();

    if (r.Origin == 'L' || r.Origin == 'A' || r.Origin == 'C') {
      EntryTextSource source{DataFileName, r.Offset, r.Length, {}, {}, {}};
      if (r.Origin == 'C') {
        source.File = userfiles::TextFileOf(userfiles::CurrentPaths(), language);
        source.CategoryPrefix = r.Category.Str();
      } else if (r.Origin == 'A') {
        source.SupplementFile = userfiles::TextFileOf(userfiles::CurrentPaths(), language);
        source.Supplemented = Supplements.at(static_cast<size_t>(r.SupplementIndex));
      }
      UserEntries.EntryShown(r.Origin);
      Description_Text.SetText(ReadEntryText(source));
    } else {
      ModifyEntryItem.Enabled = true;
    }
    ListTooltip();

    if (LastShownText.size() > 2) BackAndForward.RecordShown({LastShownText, LastShownIndex});
    LastShownText = item;
    LastShownIndex = p;
  } catch (...) {
    // The rest of the display is abandoned; what was set stays, no history record is made.
  }
}

// While the entry text has no room the list's hint carries the entry, and stays up 10 seconds.
void TMainLex::ListTooltip() {
  if (Description_Text.Width() != 0 && Description_Text.Height() != 0) {
    Entries_List.Hint.clear();
    return;
  }
  const int selected = Entries_List.ItemIndex();
  if (selected < 0) return;
  ui::Application::Get().HintHidePause = 10000;
  Entries_List.Hint = Entries_List.Item(selected) + "\r\n" + Description_Text.Text();
}

void TMainLex::Entries_ListClick(ui::Control&) {
  Clipboard.ListEntered();
  try {
    const int selected = Entries_List.ItemIndex();
    if (selected >= 0) ShowEntry(selected);
    Entry_Text.SetFocus();
    ListTooltip();
  } catch (...) {
  }
}

void TMainLex::Entry_TextChange(ui::Control&) {
  if (SuppressTextChange == 1) return;
  try {
    BackAndForward.ClearForward();
    // The fill selects the first item.
    FillEntriesList(FillMode::Start, 0, CategoryFilter, false);
    if (Entries_List.Count() == 0) return;
    const int32_t p = EntryIndexes.at(0);
    const Index& index = IndexOf(InputLanguage);
    if (TypedTextMatchesKey(Entry_Text.Text(), index.at(static_cast<size_t>(p)).Key.Str(), InputLanguage)) ShowEntry(0);
  } catch (...) {
  }
}

void TMainLex::Entry_TextKeyDown(ui::Control&, uint16_t& key, ui::Shift) {
  try {
    const int page = Entries_List.Height() / Entries_List.ItemHeight();
    const int32_t selection = ListKeySelection(key, Entries_List.ItemIndex(), Entries_List.Count(), page);
    if (selection < 0) return;
    Entries_List.SetFocus();
    Entries_List.SetItemIndex(selection);
    Entries_ListClick(Entries_List);
  } catch (...) {
  }
}

void TMainLex::Description_TextDblClick(ui::Control&) {
  const std::string selection = Description_Text.SelText();
  if (selection.empty()) return;
  Entry_Text.SetText(PickWord(selection));
}

// --- the window's size and the list's tooltip ----------------------------------------------------

void TMainLex::FormResize(ui::Form&) {
  Silently([&] {
    // The list shows whole rows: the filler and the text box end where it ends.
    const int bottom = Entries_List.Top() + Entries_List.Height();
    if (bottom != Description_Text.Top() + Description_Text.Height()) {
      MiddleColor_Edit.SetHeight(bottom - Description_Text.Top());
      Description_Text.SetHeight(bottom - Description_Text.Top());
    }
    const ui::Align alignment =
        TextWidth(Entry_Label.GetFont(), Entry_Label.Text()) > Description_Text.Width() ? ui::Align::Left : ui::Align::Right;
    if (alignment != Entry_Label.Alignment) {
      Entry_Label.Alignment = alignment;
      Entry_Label.Invalidate();
    }
  });
}

// A list item wider than the list shows whole in the list's tooltip.
void TMainLex::Entries_ListMouseMove(ui::Control&, ui::Shift, int x, int y) {
  HighlightToolButton(0);
  if (Description_Text.Width() == 0 || Description_Text.Height() == 0) return;
  const int item = Entries_List.ItemAtPos(x, y);
  if (item < 0) {
    Entries_List.Hint.clear();
    return;
  }
  const std::string text = Entries_List.Item(item);
  if (TextWidth(Entries_List.GetFont(), text) > Entries_List.Width()) Entries_List.Hint = text;
  else Entries_List.Hint.clear();
}
