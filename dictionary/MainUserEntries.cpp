#include "MainUserEntries.h"

#include "Main.h"

MainUserEntries::MainUserEntries(TMainLex& form) : MainConcern(form) {
  form_.CustomEntriesMenu.AutoPopup = false;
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
