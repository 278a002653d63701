// Unit Main: TMainLex, the dictionary's main window (its controls, start-up, the input language,
// the entry list's fills and the entry display), and the unit's variables. The window owns one
// member per further concern, each in a unit of its own: the toolbar, the back and forward
// history, the user entries, the full-text search, the clipboard, and the about box with the
// abbreviation table, the help page and the presentation; printing is a routine of its own unit.
// Its published handlers forward to them. A concern reaches the published controls, and the window's own state only
// through the narrow view of MainConcern.h, which the window implements. The work itself is done
// by the plain routines of MainData, ListScans and EntryDisplay; the methods here read the
// controls, call them and show the result.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "BitBtn.h"
#include "Button.h"
#include "Edit.h"
#include "EntryDisplay.h"
#include "Form.h"
#include "ListScans.h"
#include "Image.h"
#include "Label.h"
#include "ListBox.h"
#include "MainClipboard.h"
#include "MainConcern.h"
#include "MainData.h"
#include "MainFullText.h"
#include "MainHistory.h"
#include "MainLinks.h"
#include "MainPrinting.h"
#include "MainToolbar.h"
#include "MainUserEntries.h"
#include "Panel.h"
#include "PopupMenu.h"

class TMainLex;

// --- unit variables ------------------------------------------------------------------------------
extern TMainLex* MainLex;
extern FillMode ListMode;  // the Enter key's list mode: Start from the first show on
extern std::string SearchStart, SearchContain, SearchEnd, SearchCategory;  // the last search dialog's
extern HKL GreekLayout, EnglishLayout;  // 0 until found
// The category argument of the fills that do not come from the search dialog: always empty.
extern const std::string CategoryFilter;

// Empties the entry display: headword, list, its lines, text; the Modify and Delete items off.
void ClearEntryDisplay();

class TMainLex : public ui::Form, public MainView {
 public:
  TMainLex();
  ~TMainLex() override;

  // Published controls, in their order of declaration.
  ui::Button WholeLex_Button;
  ui::BitBtn Help_Button;
  ui::BitBtn Fill_List_Button;
  ui::BitBtn DescrSearch_Button;
  ui::PopupMenu PrevMenu;
  ui::Image Main_Image;
  ui::Label Entry_Label;
  ui::BitBtn Copy_Button;
  ui::BitBtn Lang_Button;
  ui::PopupMenu NextMenu;
  ui::BitBtn Print_Button;
  ui::BitBtn Paste_Button;
  ui::BitBtn Prev_Button;
  ui::BitBtn Next_Button;
  ui::BitBtn PrevMenu_Button;
  ui::BitBtn NextMenu_Button;
  ui::BitBtn Exit_Button;
  ui::Image Line_Image;
  ui::BitBtn Pin_Button;
  ui::BitBtn Search_Button;
  ui::BitBtn ShortCuts_Button;
  ui::Image DorvImage;
  ui::Label Dorvakis_Label;
  ui::Image GrImage;
  ui::Image EnImage;
  ui::Label CopyrightLabel;
  ui::Edit Clipboard_Edit;
  ui::BitBtn AutoTranslate_Button;
  ui::Image AutoTrImage;
  ui::Image CancelAutoTrImage;
  ui::Edit MiddleColor_Edit;
  ui::Memo Description_Text;
  ui::ListBox Entries_List;
  ui::Panel Panel2;
  ui::Edit Entry_Text;
  ui::BitBtn CustomEntries_Button;
  ui::PopupMenu CustomEntriesMenu;
  ui::MenuItem& CustomEntriesItem;
  ui::MenuItem& InsertEntryItem;
  ui::MenuItem& ModifyEntryItem;
  ui::MenuItem& DeleteEntryItem;

  // Published methods. One written out here forwards to the concern that owns its body; the
  // others are the window's own: start-up, the language, stay on top and exit in Main.cpp, the
  // fills in MainLists.cpp, the display in MainDisplay.cpp.
  void FormCreate(ui::Form& sender);
  void FormShow(ui::Form& sender);
  void FormDestroy(ui::Form& sender);
  void Lang_ButtonClick(ui::Control& sender);
  void Fill_List_ButtonClick(ui::Control& sender);
  void Search_ButtonClick(ui::Control& sender);
  void DescrSearch_ButtonClick(ui::Control&) { FullText.Search(); }
  void WholeLex_ButtonClick(ui::Control& sender);
  void Entries_ListClick(ui::Control& sender);
  void Entry_TextChange(ui::Control& sender);
  void Entry_TextKeyDown(ui::Control& sender, uint16_t& key, ui::Shift shift);
  void Description_TextDblClick(ui::Control& sender);
  void Prev_ButtonClick(ui::Control&) { BackAndForward.StepBack(); }
  void Next_ButtonClick(ui::Control&) { BackAndForward.StepForward(); }
  void PrevMenu_ButtonClick(ui::Control&) { BackAndForward.PopupBack(); }
  void NextMenu_ButtonClick(ui::Control&) { BackAndForward.PopupForward(); }
  void PrevMenuClick(ui::MenuItem& sender) { BackAndForward.GoBackTo(sender); }
  void NextMenuClick(ui::MenuItem& sender) { BackAndForward.GoForwardTo(sender); }
  void AutoTranslate_ButtonClick(ui::Control&) { Clipboard.ToggleQuickTranslation(); }
  void Copy_ButtonClick(ui::Control&) { Clipboard.Copy(); }
  void Paste_ButtonClick(ui::Control&) { Clipboard.Paste(); }
  void Entries_ListEnter(ui::Control&) { Clipboard.ListEntered(); }
  void Description_Text_Enter(ui::Control&) { Clipboard.PaneEntered(); }
  void Entry_TextEnter(ui::Control&) { Clipboard.SearchBoxEntered(); }
  void AppDeactivate() { Clipboard.AppDeactivated(); }
  void Print_ButtonClick(ui::Control&) { PrintSelectedEntry(*this); }

  // The clipboard-viewer chain's messages (WM_DRAWCLIPBOARD, WM_CHANGECBCHAIN).
  LRESULT WMDrawClipboard(WPARAM, LPARAM) { return Clipboard.ClipboardDrawn(); }
  LRESULT WMChangeCBChain(WPARAM wp, LPARAM lp) { return Clipboard.ClipboardChainChanged(wp, lp); }
  void Pin_ButtonClick(ui::Control& sender);
  void Exit_ButtonClick(ui::Control& sender);
  void FormResize(ui::Form& sender);
  void Entries_ListMouseMove(ui::Control& sender, ui::Shift shift, int x, int y);
  void CopyrightLabelClick(ui::Control&) { AboutAndHelp.ShowAbout(); }
  void ShortCuts_ButtonClick(ui::Control&) { AboutAndHelp.ShowAbbreviations(); }
  void Help_ButtonClick(ui::Control&) { AboutAndHelp.OpenHelp(); }
  void Dorvakis_LabelClick(ui::Control&) { AboutAndHelp.StartPresentation(); }
  void CustomEntries_ButtonClick(ui::Control&) { UserEntries.PopupMenu(); }
  void CustomEntriesItemClick(ui::MenuItem&) { UserEntries.ListEntries(); }
  void InsertEntryItemClick(ui::MenuItem&) { UserEntries.Insert(); }
  void ModifyEntryItemClick(ui::MenuItem&) { UserEntries.Modify(); }
  void DeleteEntryItemClick(ui::MenuItem&) { UserEntries.Delete(); }

  // The window's concerns. Each only keeps the window at its making; the window's constructor
  // sets them up and binds every event, so no behaviour depends on their order here.
  MainToolbar Toolbar{*this};
  MainHistory BackAndForward{*this};
  MainUserEntries UserEntries{*this};
  MainFullText FullText{*this};
  MainClipboard Clipboard{*this};
  MainLinks AboutAndHelp{*this};

  // The steps that the window's commands share.
  void FillEntriesList(FillMode mode, int32_t position, const std::string& category, bool userEntries) override;
  void ShowEntry(int32_t i);
  void HighlightToolButton(int n) { Toolbar.Highlight(n); }
  void SetLanguage(Language language) override;
  void DetectInputLanguage() override;

  // The window's side of its concerns' view (MainConcern.h).
  void ShowListing(EntryListing listing) override;
  void ClearListing() override;
  void RemoveListedEntry(int item, Language language) override;
  void SetSearchTextQuietly(const std::string& text) override;
  bool EntryAt(int item, Language& language, IndexRecord& record) const override;
  HistoryItem LastShown() const override { return {LastShownText, LastShownIndex}; }
  ui::CursorGuard Hourglass() const override { return ui::CursorGuard(ui::Cursor::HourGlass, SavedCursor); }
  void RestoreCursor() const override { ui::Screen::SetCursor(SavedCursor); }
  SupplementList& IndexSupplements() override { return Supplements; }

  // The window's state as its commands and its tests read it.
  const std::vector<int32_t>& EntryPositions() const { return EntryIndexes; }
  Language CurrentLanguage() const override { return InputLanguage; }
  bool AutoTranslating() const { return Clipboard.QuickTranslating(); }
  const std::string& LastEntered() const { return Clipboard.LastEntered(); }

 private:
  void FindKeyboardLayouts();
  void ActivateLanguageLayout();
  void LocateUserFiles();
  void LoadPictures();
  void BindEvents();
  void ListTooltip();

  // Private fields, all zero or empty when the window is created (those of quick translation
  // and copying are the clipboard's).
  std::vector<int32_t> EntryIndexes;  // one per item of Entries_List: its index position
  SupplementList Supplements;         // one per supplemented built-in entry
  Language InputLanguage = Language::English;
  std::string LastShownText;
  int32_t LastShownIndex = 0;
  ui::Cursor SavedCursor = ui::Cursor::Default;
  uint8_t SuppressTextChange = 0;
};
