// TMainLex: the entry display, the look-up as the user types, the search box's keys, the list
// click, the double-click word pick, and the back and forward history with their menus.
#include "Application.h"
#include "Guards.h"
#include "ListScans.h"
#include "Main.h"
#include "WendleLib.h"

void TMainLex::ShowEntry(int32_t i) {
  if (i == -1) return;
  try {
    const std::string item = Entries_List.Item(i);
    const Language language = LanguageOf(item);
    const Index& index = IndexOf(language);
    const std::string& customData = language == Language::Greek ? GreekCustomData : EnglishCustomData;
    const int32_t p = EntryIndexes.at(static_cast<size_t>(i));
    const IndexRecord& r = index.at(static_cast<size_t>(p));

    Entry_Label.SetText(r.Headword.Str());
    const SIZE extent = Entry_Label.TextExtent();
    Entry_Label.Alignment = extent.cx > Description_Text.Width() ? ui::Align::Left : ui::Align::Right;
    Entry_Label.SetBounds(Description_Text.Left(), Entry_Label.Top(), Description_Text.Width(), extent.cy);
    Entry_Label.Invalidate();

    ModifyEntryItem.Enabled = true;
    if (r.Origin == 'L' || r.Origin == 'A' || r.Origin == 'C') {
      EntryTextSource source{DataFileName, r.Offset, r.Length, {}, {}, {}};
      if (r.Origin == 'C') {
        source.File = customData;
        source.CategoryPrefix = r.Category.Str();
      } else if (r.Origin == 'A') {
        source.SupplementFile = customData;
        source.Supplemented = Supplements.at(static_cast<size_t>(r.SupplementIndex));
      }
      DeleteEntryItem.Enabled = r.Origin == 'C';
      Description_Text.SetText(ReadEntryText(source));
    }
    ListTooltip();

    if (LastShownText.size() > 2) {
      Back.Record({LastShownText, LastShownIndex});
      recordedLast_ = true;
      ShowHistoryMenus();
    }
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
  FocusedControl = "ENTRIES_LIST";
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
    Forward.Clear();
    ShowHistoryMenus();
    FillEntriesList(FillMode::Start, 0, CategoryFilter, false);
    if (Entries_List.Count() == 0) return;
    Entries_List.SetItemIndex(0);
    const int32_t p = EntryIndexes.at(0);
    const Index& index = IndexOf(InputLanguage);
    if (TypedTextMatchesKey(Entry_Text.Text(), index.at(static_cast<size_t>(p)).Key.Str(),
                            InputLanguage == Language::Greek))
      ShowEntry(0);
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

// --- history --------------------------------------------------------------------------------------

void TMainLex::ShowHistoryMenus() {
  PrevMenu.Clear();
  for (const HistoryItem& h : Back.Items())
    PrevMenu.Add(h.Caption, h.Tag, [this](ui::MenuItem& m) { PrevMenuClick(m); });
  NextMenu.Clear();
  for (const HistoryItem& h : Forward.Items())
    NextMenu.Add(h.Caption, h.Tag, [this](ui::MenuItem& m) { NextMenuClick(m); });
}

bool TMainLex::GoToHistoryItem(const HistoryItem& item) {
  recordedLast_ = false;
  {
    FlagOn suppress(SuppressTextChange);
    Entry_Text.SetText(item.Caption);
  }
  // The caption's language chooses the index, as it did when the entry was recorded.
  SetLanguage(LanguageOf(item.Caption));
  FillEntriesList(FillMode::Specific, item.Tag, CategoryFilter, false);
  return recordedLast_;
}

namespace {
void RemoveItem(History& h, const HistoryItem& item) {
  const int32_t at = h.Find(item);
  if (at >= 0) h.RemoveAt(static_cast<size_t>(at));
}
}  // namespace

void TMainLex::Prev_ButtonClick(ui::Control&) {
  try {
    if (Back.Empty()) return;
    const HistoryItem target = Back.Front();
    const HistoryItem left{LastShownText, LastShownIndex};
    const bool recorded = GoToHistoryItem(target);
    if (recorded) {
      // The record of the entry left moves to the front of the forward history.
      Forward.PushFront(left);
      Back.RemoveAt(0);
    }
    // The item gone back to goes, unless the display's record replaced it (the same position).
    if (!(recorded && left.Tag == target.Tag)) RemoveItem(Back, target);
    ShowHistoryMenus();
  } catch (...) {
  }
}

void TMainLex::Next_ButtonClick(ui::Control&) {
  try {
    if (Forward.Empty()) return;
    const HistoryItem target = Forward.Front();
    GoToHistoryItem(target);
    Forward.RemoveAt(0);
    ShowHistoryMenus();
  } catch (...) {
  }
}

void TMainLex::PrevMenuClick(ui::MenuItem& sender) {
  try {
    const HistoryItem target{sender.Caption, sender.Tag};
    const HistoryItem left{LastShownText, LastShownIndex};
    const bool recorded = GoToHistoryItem(target);
    // The chosen item goes, unless the display's record replaced it (the same position): then
    // the new record in front must stay.
    if (!(recorded && left.Tag == target.Tag)) RemoveItem(Back, target);
    Forward.Clear();
    ShowHistoryMenus();
  } catch (...) {
  }
}

void TMainLex::NextMenuClick(ui::MenuItem& sender) {
  try {
    const HistoryItem target{sender.Caption, sender.Tag};
    GoToHistoryItem(target);
    Forward.Clear();
    ShowHistoryMenus();
  } catch (...) {
  }
}

void TMainLex::PopupUnder(ui::PopupMenu& menu, const ui::Control& button) {
  RECT outer;
  GetWindowRect(Handle(), &outer);
  menu.Popup(outer.left + button.Left() + 4, outer.top + button.Top() + button.Height() + 22);
}

void TMainLex::PrevMenu_ButtonClick(ui::Control&) {
  try {
    PopupUnder(PrevMenu, Prev_Button);
  } catch (...) {
  }
}

void TMainLex::NextMenu_ButtonClick(ui::Control&) {
  try {
    PopupUnder(NextMenu, Next_Button);
  } catch (...) {
  }
}
