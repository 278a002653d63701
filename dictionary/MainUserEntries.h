// The main window's user entries: the menu of the user-entries button, whose Modify and Delete
// items follow the entry on display, its four commands, the choice of the user folder before a
// change, and the window's side of the three changes (the writers of UserFiles do the rewrite).
#pragma once
#include <string>

#include "MainConcern.h"
#include "Picture.h"
#include "UserFiles.h"

class MainUserEntries : public MainConcern {
 public:
  using MainConcern::MainConcern;

  // The menu's behaviour and its items' pictures; neither Modify nor Delete yet.
  void SetUpMenu();
  // No entry on display: neither Modify nor Delete.
  void NoEntry();
  // An entry of this origin on display: Modify, and Delete for one of the user's own ('C').
  void EntryShown(char origin);

  // The bodies of the window's handlers of the user-entries button and of its menu's four
  // commands; each ends silently on a failure.
  void PopupMenu();
  void ListEntries();
  void Insert();
  void Modify();
  void Delete();

  // True when the six paths of the user files are set; may ask for the folder first.
  bool PrepareCustomFiles();
  // The folder dialog in mode "NULL" or "INVALID"; true when a folder was chosen.
  bool AskCustomDir(const std::string& mode);

  // The editor's result stored; each tells the user when the change could not be stored.
  void InsertCustomEntry();
  void SaveEditedEntry();
  void DeleteCustomEntry();

 private:
  bool RunEditor();
  // The editor; when it ends with OK, its result stored under the hourglass and the indexes
  // loaded again.
  void EditThenStore(void (MainUserEntries::*store)());
  // The record behind the selected list item and its language; false when none is selected.
  bool SelectedRecord(int32_t& item, Language& language, IndexRecord& record);
  // True when stored; otherwise the user is told why, once.
  static bool Report(userfiles::Outcome outcome);

  ui::Picture pictures_[4];  // the items' pictures; the menu shows their bitmaps
};
