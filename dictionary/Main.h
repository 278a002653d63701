// Unit Main: TMainLex, the dictionary's main window (its controls, start-up, the input language,
// the entry list's fills, the entry display and the back and forward history), and the unit's
// variables. The work itself is done by the plain routines of MainData, ListScans and
// EntryDisplay; the methods here read the controls, call them and show the result.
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
#include "MainData.h"
#include "Panel.h"
#include "PopupMenu.h"
#include "Streams.h"

class TMainLex;

// --- unit variables ------------------------------------------------------------------------------
extern TMainLex* MainLex;
extern HWND NextClipboardViewer;
extern FillMode ListMode;  // the Enter key's list mode: Start from the first show on
extern std::string SearchStart, SearchContain, SearchEnd, SearchCategory;  // the last search dialog's
extern HKL GreekLayout, EnglishLayout;  // 0 until found
// The category argument of the fills that do not come from the search dialog: always empty.
extern const std::string CategoryFilter;

// Empties the entry display: headword, list, its lines, text; the Modify and Delete items off.
void ClearEntryDisplay();

class TMainLex : public ui::Form {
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

  // Published methods.
  void FormCreate(ui::Form& sender);
  void FormShow(ui::Form& sender);
  void FormDestroy(ui::Form& sender);
  void Lang_ButtonClick(ui::Control& sender);
  void Fill_List_ButtonClick(ui::Control& sender);
  void Search_ButtonClick(ui::Control& sender);
  void WholeLex_ButtonClick(ui::Control& sender);
  void Entries_ListClick(ui::Control& sender);
  void Entry_TextChange(ui::Control& sender);
  void Entry_TextKeyDown(ui::Control& sender, uint16_t& key, ui::Shift shift);
  void Description_TextDblClick(ui::Control& sender);
  void Prev_ButtonClick(ui::Control& sender);
  void Next_ButtonClick(ui::Control& sender);
  void PrevMenu_ButtonClick(ui::Control& sender);
  void NextMenu_ButtonClick(ui::Control& sender);
  void PrevMenuClick(ui::MenuItem& sender);
  void NextMenuClick(ui::MenuItem& sender);

  // Methods the later parts of the window call.
  void FillEntriesList(FillMode mode, int32_t position, const std::string& category, bool userEntries);
  void ShowEntry(int32_t i);
  void HighlightToolButton(int n);
  bool IsGreekWord(const std::string& word);
  void SetLanguage(Language language);
  void DetectInputLanguage();

  // Read by the tests and the later parts of the window.
  const std::vector<int32_t>& EntryPositions() const { return EntryIndexes; }
  const SupplementList& SupplementLines() const { return Supplements; }
  Language CurrentLanguage() const { return InputLanguage; }
  const History& BackHistory() const { return Back; }
  const History& ForwardHistory() const { return Forward; }

 private:
  friend void ClearEntryDisplay();
  void FindKeyboardLayouts();
  void ActivateLanguageLayout();
  void LocateUserFiles();
  void LoadPictures();
  void BindEvents();
  // The history lists as the two menus show them.
  void ShowHistoryMenus();
  // Steps shared by the history commands: the item's caption into the search box without a
  // look-up, then its one entry listed and shown. True when the display recorded `left`.
  bool GoToHistoryItem(const HistoryItem& item);
  void PopupUnder(ui::PopupMenu& menu, const ui::Control& button);
  void ListTooltip();

  // Private fields, all zero or empty when the window is created.
  std::vector<int32_t> EntryIndexes;  // one per item of Entries_List: its index position
  SupplementList Supplements;         // one per supplemented built-in entry
  Language InputLanguage = Language::English;
  std::string FocusedControl;
  std::string LastShownText;
  int32_t LastShownIndex = 0;
  ui::Cursor SavedCursor = ui::Cursor::Default;
  uint8_t SuppressTextChange = 0;
  uint8_t CopyingToClipboard = 0;
  uint8_t AutoTranslateOn = 0;
  // The back and forward history that PrevMenu and NextMenu show, newest first.
  History Back{BackHistoryLimit};
  History Forward;
  bool recordedLast_ = false;  // the last display recorded the entry it replaced
};
