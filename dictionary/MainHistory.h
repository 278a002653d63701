// The main window's back and forward history: the two lists, the menus that show them, and the
// steps through them (the buttons, the menus' items, the menus popped up under their buttons).
// Every change of a list rebuilds its menu once; a step rebuilds them once at its end.
#pragma once
#include "EntryDisplay.h"
#include "MainConcern.h"
#include "PopupMenu.h"

class MainHistory : public MainConcern {
 public:
  using MainConcern::MainConcern;

  // The display's record of the entry it replaced.
  void RecordShown(const HistoryItem& left);
  // A new look-up or list: the forward history is emptied.
  void ClearForward();

  // The window's handlers of the history's buttons and menus; each ends silently on a failure.
  // A step back or forward (the buttons), to the item chosen in a menu, and a menu popped up
  // under its button.
  void StepBack();
  void StepForward();
  void GoBackTo(const ui::MenuItem& item);
  void GoForwardTo(const ui::MenuItem& item);
  void PopupBack();
  void PopupForward();

 private:
  // The item's caption into the search box without a look-up, then its one entry listed and
  // shown. True when the display recorded the entry it left.
  bool GoTo(const HistoryItem& item);
  template <class Work>
  void Stepping(Work&& work);
  void Changed(bool back, bool forward);
  void ShowMenus();

  History back_{BackHistoryLimit};
  History forward_;
  bool recordedLast_ = false;  // the last display recorded the entry it replaced
  bool stepping_ = false;      // a step runs: the menus are rebuilt at its end
  bool backChanged_ = false, forwardChanged_ = false;
};
