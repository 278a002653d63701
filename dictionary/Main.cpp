// TMainLex: the window with its controls and pictures, its events, start-up (the program folder,
// the keyboard layouts, the user's files, the loads), stay on top and exit, the input language,
// the emptied display and the window's side of its concerns' view.
#include "Main.h"

#include "Application.h"
#include "Files.h"
#include "Folders.h"
#include "Guards.h"
#include "ListScans.h"
#include "MainLex.h"
#include "Screen.h"
#include "UserFiles.h"
#include "WendleLib.h"
#include "Win32Text.h"

namespace L = forms::MainLex;

TMainLex* MainLex = nullptr;
FillMode ListMode = FillMode::Start;
std::string SearchStart, SearchContain, SearchEnd, SearchCategory;
HKL GreekLayout = nullptr, EnglishLayout = nullptr;
const std::string CategoryFilter;

TMainLex::TMainLex()
    : Form(L::Layout()),
      WholeLex_Button(this, L::WholeLex_Button()),
      Help_Button(this, L::Help_Button()),
      Fill_List_Button(this, L::Fill_List_Button()),
      DescrSearch_Button(this, L::DescrSearch_Button()),
      PrevMenu(this),
      Main_Image(this, L::Main_Image()),
      Entry_Label(this, L::Entry_Label()),
      Copy_Button(this, L::Copy_Button()),
      Lang_Button(this, L::Lang_Button()),
      NextMenu(this),
      Print_Button(this, L::Print_Button()),
      Paste_Button(this, L::Paste_Button()),
      Prev_Button(this, L::Prev_Button()),
      Next_Button(this, L::Next_Button()),
      PrevMenu_Button(this, L::PrevMenu_Button()),
      NextMenu_Button(this, L::NextMenu_Button()),
      Exit_Button(this, L::Exit_Button()),
      Line_Image(this, L::Line_Image()),
      Pin_Button(this, L::Pin_Button()),
      Search_Button(this, L::Search_Button()),
      ShortCuts_Button(this, L::ShortCuts_Button()),
      DorvImage(this, L::DorvImage()),
      Dorvakis_Label(this, L::Dorvakis_Label()),
      GrImage(this, L::GrImage()),
      EnImage(this, L::EnImage()),
      CopyrightLabel(this, L::CopyrightLabel()),
      Clipboard_Edit(this, L::Clipboard_Edit()),
      AutoTranslate_Button(this, L::AutoTranslate_Button()),
      AutoTrImage(this, L::AutoTrImage()),
      CancelAutoTrImage(this, L::CancelAutoTrImage()),
      MiddleColor_Edit(this, L::MiddleColor_Edit(), false),
      Description_Text(this, L::Description_Text(),
                       ui::Memo::Options().ReadOnly().VScroll().WordWrap().WantReturns(false)),
      Entries_List(this, L::Entries_List(), ui::ListBox::Options().ItemHeight(16).IntegralHeight()),
      Panel2(this, L::Panel2(), ui::Bevel::Lowered),
      Entry_Text(this, L::Entry_Text(), false),
      CustomEntries_Button(this, L::CustomEntries_Button()),
      CustomEntriesMenu(this),
      CustomEntriesItem(CustomEntriesMenu.Add(L::kCustomEntriesItem)),
      InsertEntryItem(CustomEntriesMenu.Add(L::kInsertEntryItem)),
      ModifyEntryItem(CustomEntriesMenu.Add(L::kModifyEntryItem)),
      DeleteEntryItem(CustomEntriesMenu.Add(L::kDeleteEntryItem)) {
  MainLex = this;
  UserEntries.SetUpMenu();
  Main_Image.Stretch = true;
  Line_Image.Stretch = true;
  Entry_Label.Transparent = true;
  Entry_Label.Alignment = ui::Align::Right;
  DorvImage.Transparent = true;
  Dorvakis_Label.Alignment = ui::Align::Right;
  Entry_Text.SetMaxLength(0);
  // The back history pops up only through its button, chosen with the left button, opening
  // from its corner; the forward history is also the context menu of its narrow button.
  PrevMenu.AutoPopup = false;
  PrevMenu.TrackWith = ui::TrackButton::Left;
  PrevMenu.AnimateLeftToRight = PrevMenu.AnimateTopToBottom = true;
  PrevMenu_Button.ContextMenu = &PrevMenu;
  NextMenu.AutoPopup = true;
  NextMenu_Button.ContextMenu = &NextMenu;
  LoadPictures();
  SetDefaultButton(&Fill_List_Button);
  SetActiveControl(&Entry_Text);
  BindEvents();
  FireCreate();
}

TMainLex::~TMainLex() {
  FireDestroy();
  ui::Application::Get().OnDeactivate = nullptr;  // it would call a window that is gone
  if (MainLex == this) MainLex = nullptr;
}

void TMainLex::LoadPictures() {
  try {
    Toolbar.LoadGlyphs();
    GrImage.LoadFromResource(L::kGreekFlag);
    EnImage.LoadFromResource(L::kBritishFlag);
    AutoTrImage.LoadFromResource(L::kAutoTranslateGlyph);
    CancelAutoTrImage.LoadFromResource(L::kCancelAutoTranslateGlyph);
    Main_Image.LoadFromResource(L::kBackground);
    DorvImage.LoadFromResource(L::kDorvMark);
  } catch (...) {
    // Without its pictures the window still works.
  }
}

// Every event of the window and its controls, the toolbar's buttons by the toolbar's table.
void TMainLex::BindEvents() {
  Toolbar.BindButtons();
  OnCreate = ui::Handler(this, &TMainLex::FormCreate);
  OnShow = ui::Handler(this, &TMainLex::FormShow);
  OnDestroy = ui::Handler(this, &TMainLex::FormDestroy);
  Fill_List_Button.OnClick = ui::Handler(this, &TMainLex::Fill_List_ButtonClick);
  WholeLex_Button.OnClick = ui::Handler(this, &TMainLex::WholeLex_ButtonClick);
  Entries_List.OnClick = ui::Handler(this, &TMainLex::Entries_ListClick);
  Entry_Text.OnChange = ui::Handler(this, &TMainLex::Entry_TextChange);
  Entry_Text.OnKeyDown = ui::Handler(this, &TMainLex::Entry_TextKeyDown);
  Description_Text.OnDblClick = ui::Handler(this, &TMainLex::Description_TextDblClick);
  Entries_List.OnEnter = ui::Handler(this, &TMainLex::Entries_ListEnter);
  Description_Text.OnEnter = ui::Handler(this, &TMainLex::Description_Text_Enter);
  Entry_Text.OnEnter = ui::Handler(this, &TMainLex::Entry_TextEnter);
  AddMessageHandler(WM_DRAWCLIPBOARD, [this](WPARAM wp, LPARAM lp) { return WMDrawClipboard(wp, lp); });
  AddMessageHandler(WM_CHANGECBCHAIN, [this](WPARAM wp, LPARAM lp) { return WMChangeCBChain(wp, lp); });
  OnResize = ui::Handler(this, &TMainLex::FormResize);
  // Moving onto the bare window, the picture or the search box lowers the raised toolbar group;
  // the list's own handler does it too.
  const auto lower = [this](ui::Control&, ui::Shift, int, int) { HighlightToolButton(0); };
  OnMouseMove = lower;
  Main_Image.OnMouseMove = lower;
  Entry_Text.OnMouseMove = lower;
  Entries_List.OnMouseMove = ui::Handler(this, &TMainLex::Entries_ListMouseMove);
  CopyrightLabel.OnClick = ui::Handler(this, &TMainLex::CopyrightLabelClick);
  Dorvakis_Label.OnClick = ui::Handler(this, &TMainLex::Dorvakis_LabelClick);
  DorvImage.OnClick = ui::Handler(this, &TMainLex::Dorvakis_LabelClick);
  CustomEntriesItem.OnClick = ui::Handler(this, &TMainLex::CustomEntriesItemClick);
  InsertEntryItem.OnClick = ui::Handler(this, &TMainLex::InsertEntryItemClick);
  ModifyEntryItem.OnClick = ui::Handler(this, &TMainLex::ModifyEntryItemClick);
  DeleteEntryItem.OnClick = ui::Handler(this, &TMainLex::DeleteEntryItemClick);
}

void TMainLex::FormCreate(ui::Form&) {
  try {
    AppDir = CurrentDirWithSlash();
    rt::SetCurrentDir(AppDir);  // result not tested
    ui::Application::Get().OnDeactivate = [this] { AppDeactivate(); };
    FindKeyboardLayouts();
    InputLanguage = Language::English;
    ActivateLanguageLayout();
    SavedCursor = ui::Screen::GetCursor();
    LocateUserFiles();
  } catch (...) {
    // Start-up reports nothing: the remaining steps are skipped.
  }
}

void TMainLex::LocateUserFiles() {
  std::string folder;
  const std::string data = AppDir + "Data\\";
  if (rt::FileExists(data + "VelmorC.tbo") || rt::FileExists(data + "VelmorHC.tbo")) {
    folder = data;
  } else {
    const std::string inWindows = rt::WindowsDir(WindowsDirCapacity) + "\\" + IniFileName;
    if (rt::FileExists(inWindows)) IniPath = inWindows;
    else if (rt::FileExists(IniFallbackPath)) IniPath = IniFallbackPath;
    if (IniPath.empty() || !rt::FileExists(IniPath)) return;
    const std::string line = ReadIniLine(IniPath);
    if (line.empty()) return;
    folder = line + "\\";  // taken as it stands: not trimmed, not tested
  }
  userfiles::SetUserFilePaths(folder);
}

void TMainLex::FormShow(ui::Form&) {
  try {
    ui::Application::Get().SetTitle(kAppTitle);
    HighlightToolButton(-1);
    SetWidth(Exit_Button.Left() + Exit_Button.Width() + 12);
    Line_Image.LoadFromFile(AppDir + L::kLineFile);
    EntryIndexes.clear();
    Supplements.clear();
    LoadAbbreviations();
    LoadIndexes(Supplements);
    LoadCategories();
    ClearEntryDisplay();
    ListMode = FillMode::Start;
    ui::Screen::SetCursor(SavedCursor);
  } catch (...) {
    // Without the line's picture the window stays without data, as the loads are skipped.
  }
}

void TMainLex::FormDestroy(ui::Form&) {
  EntryIndexes.clear();
  Clipboard.Leave();
}

// --- the window's behaviour: stay on top, exit ----------------------------------------------------

void TMainLex::Pin_ButtonClick(ui::Control&) {
  Silently([&] { SetStayOnTop(!StayOnTop()); });
}

void TMainLex::Exit_ButtonClick(ui::Control&) { Close(); }

// --- the input language ------------------------------------------------------------------------

void TMainLex::FindKeyboardLayouts() {
  try {
    HKL layouts[20];
    const int n = GetKeyboardLayoutList(20, layouts);  // 0 on failure
    for (int i = 0; i < n && i < 20; ++i) {
      ActivateKeyboardLayout(layouts[i], 0);
      wchar_t name[KL_NAMELENGTH] = {};
      GetKeyboardLayoutNameW(name);
      const LCID locale = static_cast<LCID>(std::stoul(rt::Narrow(name), nullptr, 16));  // throws: ends the walk
      wchar_t buffer[64] = {};
      GetLocaleInfoW(locale, LOCALE_SENGLANGUAGE, buffer, 64);  // 0 on failure: empty
      const std::string language = rt::Narrow(buffer, static_cast<int>(wcsnlen(buffer, 64)));
      if (language == "Greek" && !GreekLayout) {
        GreekLayout = layouts[i];
        continue;
      }
      if ((language == "English" || language.empty()) && !EnglishLayout) EnglishLayout = layouts[i];
    }
  } catch (...) {
    // The layouts found so far stay.
  }
}

void TMainLex::ActivateLanguageLayout() {
  ActivateKeyboardLayout(InputLanguage == Language::Greek ? GreekLayout : EnglishLayout, 0);
}

void TMainLex::SetLanguage(Language language) {
  try {
    if (language != InputLanguage) {
      InputLanguage = language;
      Lang_Button.SetGlyph((language == Language::Greek ? GrImage : EnImage).GetPicture());
    }
    ActivateLanguageLayout();
  } catch (...) {
  }
}

void TMainLex::DetectInputLanguage() {
  try {
    const std::string text = Entry_Text.Text();
    if (text.empty()) return;
    SetLanguage(IsGreekLetter(static_cast<unsigned char>(text[0])) ? Language::Greek : Language::English);
  } catch (...) {
  }
}

void TMainLex::Lang_ButtonClick(ui::Control&) {
  try {
    SetLanguage(InputLanguage == Language::Greek ? Language::English : Language::Greek);
    Entry_Text.SetFocus();
    Entry_Text.SetText("");
  } catch (...) {
  }
}

void ClearEntryDisplay() {
  TMainLex& f = *MainLex;
  f.Entry_Label.SetText("");
  f.ClearListing();
  // An empty pane stays as it is: every change of the text costs a scroll bar update.
  if (GetWindowTextLengthW(f.Description_Text.Handle()) != 0) f.Description_Text.SetText("");
  f.UserEntries.NoEntry();
}

// --- the concerns' view of the window ------------------------------------------------------------

MainConcern::MainConcern(TMainLex& form) : form_(form), view_(form) {}

void MainConcern::PopupUnder(ui::PopupMenu& menu, const ui::Control& button) const {
  RECT outer{};
  GetWindowRect(form_.Handle(), &outer);  // 0 on failure: the menu opens near the screen's corner
  menu.Popup(outer.left + button.Left() + 4, outer.top + button.Top() + button.Height() + 22);
}

void TMainLex::ShowListing(EntryListing listing) {
  Entries_List.SetItems(listing.Items);
  EntryIndexes = std::move(listing.Positions);
}

void TMainLex::ClearListing() {
  Entries_List.Clear();
  EntryIndexes.clear();
}

void TMainLex::RemoveListedEntry(int item, Language language) {
  Entries_List.Delete(item);
  EntryIndexes.erase(EntryIndexes.begin() + item);
  for (size_t i = static_cast<size_t>(item); i < EntryIndexes.size(); ++i)
    if (LanguageOf(Entries_List.Item(static_cast<int>(i))) == language)
      --EntryIndexes[i];
}

void TMainLex::SetSearchTextQuietly(const std::string& text) {
  FlagOn suppress(SuppressTextChange);
  Entry_Text.SetText(text);
}

bool TMainLex::EntryAt(int item, Language& language, IndexRecord& record) const {
  if (item < 0 || static_cast<size_t>(item) >= EntryIndexes.size()) return false;
  language = LanguageOf(Entries_List.Item(item));
  const std::vector<IndexRecord>& index = IndexOf(language);
  const int32_t position = EntryIndexes[static_cast<size_t>(item)];
  if (position < 0 || static_cast<size_t>(position) >= index.size()) return false;
  record = index[static_cast<size_t>(position)];
  return true;
}
