// The dictionary's main window on the sample disc in one state, to look at under Wine (not a
// test): velmor_look [empty|greek|english|search|history|quick|raised|about|abbreviations|
// abbreviations-max|prompt|fulltext|usermenu|editor|editor-update|editor-user|editor-supplement|
// user-english|user-greek|supplement-english|supplement-greek]. It runs until it is closed; the dialogs and the history menu
// stay open; "quick" switches quick translation on and puts a word on the clipboard, as another
// program would; "fulltext" shows the hits of a Greek word with the first one's entry. The
// user-entry states store an entry of the user's and a supplement in each language first (in
// C:\velmor_look, emptied at each start) and show one, or open the editor on it.
#include <windows.h>

#include <fstream>
#include <string>

#include "Application.h"
#include "Clipboard.h"
#include "Folders.h"
#include "InsertEntryfrmU.h"
#include "Main.h"
#include "MessageFormU.h"
#include "SearchFormU.h"
#include "ShortCutsFormU.h"
#include "UserFiles.h"
#include "WendleLib.h"

namespace {
void CALLBACK OpenLater(HWND h, UINT, UINT_PTR id, DWORD) {
  KillTimer(h, id);
  PostMessageW(h, WM_APP, 0, 0);
}

// The headword that a user-entry state shows: its own entry or its supplemented built-in one.
const char* UserStateWord(const std::string& state) {
  if (state == "user-english") return "catamount";
  if (state == "user-greek" || state == "editor-user") return "καλημερισμός";
  if (state == "supplement-english") return "cat";
  if (state == "supplement-greek" || state == "editor-supplement") return "σπίτι";
  return nullptr;
}

uint16_t NumberOf(const Index& index, const std::string& headword) {
  for (const IndexRecord& r : index)
    if (r.Number && r.Headword.Str() == headword) return r.Number;
  return 0;
}

// An entry of the user's in each language, with a subject field, and a supplement to a built-in
// entry of each, stored in a fresh user folder through the writers.
void StoreUserEntries() {
  const std::string folder = "C:\\velmor_look";
  rt::ForceDirectories(folder);
  for (const char* name : {"VelmorIC.tbo", "VelmorC.tbo", "VelmorHIC.tbo", "VelmorHC.tbo"})
    rt::RemoveFile(folder + "\\" + name);
  userfiles::SetUserFilePaths(folder + "\\");
  SupplementList supplements;
  LoadAbbreviations();
  LoadIndexes(supplements);
  const userfiles::UserPaths paths = userfiles::CurrentPaths();
  const std::string code = Abbreviations.size() > 3 ? Abbreviations[3].Code.Str() : "";
  userfiles::InsertEntry(paths, Language::English, EnglishIndex,
                         {"catamount", "A wild cat of the mountains: the puma.\r\nΆγρια γάτα των βουνών, το πούμα.", code});
  userfiles::InsertEntry(paths, Language::Greek, GreekIndex,
                         {"καλημερισμός", "Ο χαιρετισμός «καλημέρα» το πρωί.\r\nThe greeting \"good morning\".", code});
  userfiles::SaveSupplement(paths, Language::English, EnglishIndex, NumberOf(EnglishIndex, "cat"), 'L',
                            "Σημείωση: και ο γάτος, το γατί.");
  userfiles::SaveSupplement(paths, Language::Greek, GreekIndex, NumberOf(GreekIndex, "σπίτι"), 'L',
                            "Δική μου σημείωση: σπίτι μου, σπιτάκι μου.");
}
}  // namespace

int main(int argc, char** argv) {
  const std::string state = argc > 1 ? argv[1] : "empty";
  ui::Application& app = ui::Application::Get();
  app.Initialize();
  app.SetTitle("Velmoria");
  const char* userWord = UserStateWord(state);
  if (userWord) StoreUserEntries();
  TMainLex f;
  app.SetMainForm(&f);
  if (userWord) userfiles::SetUserFilePaths("C:\\velmor_look\\");
  f.ShowForm();
  if (userWord) f.Entry_Text.SetText(userWord);
  if (state == "editor-user" || state == "editor-supplement") {
    // Opened once the window has painted the entry, as a user's click would find it.
    f.AddMessageHandler(WM_APP, [&f](WPARAM, LPARAM) -> LRESULT {
      f.ModifyEntryItem.OnClick(f.ModifyEntryItem);
      return 0;
    });
    SetTimer(f.Handle(), 1, 1000, OpenLater);
  }
  if (state == "greek") f.Entry_Text.SetText("ανθρωπιά");
  if (state == "english" || state == "history" || state == "raised") f.Entry_Text.SetText("cat");
  if (state == "raised") f.HighlightToolButton(6);  // the print button under the mouse
  if (state == "usermenu" || state == "editor-update") f.Entry_Text.SetText("cat");
  if (state == "usermenu") {
    f.AddMessageHandler(WM_APP, [&f](WPARAM, LPARAM) -> LRESULT {
      SetForegroundWindow(f.Handle());
      f.CustomEntries_Button.Click();
      return 0;
    });
    SetTimer(f.Handle(), 1, 1500, OpenLater);
  }
  if (state == "editor" || state == "editor-update") {
    // The user folder: the Windows folder, named by an ini file there (nothing is stored).
    IniPath = "C:\\windows\\velmor_look.ini";
    std::ofstream(IniPath, std::ios::binary) << "C:\\windows\r\n";
    app.SetDialogHook([](const ui::OpenDialog& o) {
      if (auto* d = dynamic_cast<TInsertEntryFrm*>(o.form); d && EntryEditMode == "INSERT") {
        d->InsertEntry_Text.SetText("kalimera");
        d->InsertEntry_ShortCut.SetItemIndex(3);
        d->InsertEntry_Descr.SetText("Καλημέρα: ο χαιρετισμός του πρωινού.\r\nΔεύτερη γραμμή.");
      }
    });
    f.AddMessageHandler(WM_APP + 1, [&f, state](WPARAM, LPARAM) -> LRESULT {
      if (state == "editor") f.InsertEntryItem.OnClick(f.InsertEntryItem);
      else f.ModifyEntryItem.OnClick(f.ModifyEntryItem);
      return 0;
    });
    PostMessageW(f.Handle(), WM_APP + 1, 0, 0);
  }
  if (state == "about") {
    f.AddMessageHandler(WM_APP, [&f](WPARAM, LPARAM) -> LRESULT {
      f.CopyrightLabelClick(f.CopyrightLabel);
      return 0;
    });
    PostMessageW(f.Handle(), WM_APP, 0, 0);
  }
  if (state == "abbreviations-max") {
    app.SetDialogHook([](const ui::OpenDialog& o) {
      if (o.form) SendMessageW(o.form->Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    });
  }
  if (state.rfind("abbreviations", 0) == 0) PostMessageW(f.ShortCuts_Button.Handle(), BM_CLICK, 0, 0);
  if (state == "history") {
    for (const char* w : {"dog", "aback", "cabaret", "well-known"}) f.Entry_Text.SetText(w);
    f.Entries_ListClick(f.Entries_List);
    f.AddMessageHandler(WM_APP, [&f](WPARAM, LPARAM) -> LRESULT {
      SetForegroundWindow(f.Handle());
      f.PrevMenu_ButtonClick(f.PrevMenu_Button);
      return 0;
    });
    SetTimer(f.Handle(), 1, 1000, OpenLater);
  }
  if (state == "quick") {
    f.AutoTranslate_ButtonClick(f.AutoTranslate_Button);
    ui::Clipboard::SetText("cat");
  }
  if (state == "search") {
    app.SetDialogHook([](const ui::OpenDialog& o) {
      if (auto* d = dynamic_cast<TSearchForm*>(o.form)) {
        d->Start_Edit.SetText("ab");
        d->End_Edit.SetText("ly");
        d->ShortCuts_Combo.SetItemIndex(3);
      }
    });
    PostMessageW(f.Search_Button.Handle(), BM_CLICK, 0, 0);
  }
  if (state == "prompt" || state == "fulltext") {
    const bool answer = state == "fulltext";
    app.SetDialogHook([answer](const ui::OpenDialog& o) {
      if (auto* d = dynamic_cast<TMessageForm*>(o.form)) {
        d->DescrSearch_Edit.SetText("σπίτι");
        if (answer) d->BitBtn1.Click();
      }
    });
    PostMessageW(f.DescrSearch_Button.Handle(), BM_CLICK, 0, 0);
    if (answer) {
      f.AddMessageHandler(WM_APP, [&f](WPARAM, LPARAM) -> LRESULT {
        f.Entries_List.SetItemIndex(0);
        f.Entries_ListClick(f.Entries_List);
        return 0;
      });
      SetTimer(f.Handle(), 1, 1000, OpenLater);
    }
  }
  app.Run();
  return 0;
}
