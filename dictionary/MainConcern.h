// The base of the main window's concerns, and the narrow view of the window that they get: each
// concern is a member of the window, made with it, and reaches the window's published controls
// through `form_` and the window's own state only through `view_`.
#pragma once
#include <cstdint>
#include <string>

#include "EntryDisplay.h"
#include "ListScans.h"
#include "PopupMenu.h"
#include "Screen.h"

class TMainLex;

// What the main window's concerns may ask of it beyond its published controls; TMainLex
// implements it.
class MainView {
 public:
  // The listing into the entry list and its positions beside the items, with one repaint.
  virtual void ShowListing(EntryListing listing) = 0;
  // The entry list emptied, and its positions with it.
  virtual void ClearListing() = 0;
  // List item `item` and its position removed; the later positions of that language's index
  // move down by one, as the index loses the entry.
  virtual void RemoveListedEntry(int item, Language language) = 0;
  // The search box's text set without the look-up that its change would start.
  virtual void SetSearchTextQuietly(const std::string& text) = 0;
  // The entry list filled in this mode (the window's FillEntriesList).
  virtual void FillEntriesList(FillMode mode, int32_t position, const std::string& category, bool userEntries) = 0;
  // The entry behind list item `item`: the language its text gives and the record at its
  // position in that index; false when the item or its position is out of range.
  virtual bool EntryAt(int item, Language& language, IndexRecord& record) const = 0;
  // The entry last shown, as the history records it.
  virtual HistoryItem LastShown() const = 0;
  // The hourglass until the guard ends, then the cursor the window started with.
  virtual ui::CursorGuard Hourglass() const = 0;
  // The cursor the window started with, set again.
  virtual void RestoreCursor() const = 0;
  // The supplements of the built-in entries, which every load of the indexes fills.
  virtual SupplementList& IndexSupplements() = 0;
  // The input language, its change (its flag and keyboard layout), and its choice by the
  // search box's first character.
  virtual Language CurrentLanguage() const = 0;
  virtual void SetLanguage(Language language) = 0;
  virtual void DetectInputLanguage() = 0;

 protected:
  ~MainView() = default;  // only as a part of the window
};

class MainConcern {
 public:
  explicit MainConcern(TMainLex& form);
  MainConcern(const MainConcern&) = delete;
  MainConcern& operator=(const MainConcern&) = delete;

 protected:
  ~MainConcern() = default;  // only as a part of a concern
  // The menu popped up under a button of the window, near its left edge.
  void PopupUnder(ui::PopupMenu& menu, const ui::Control& button) const;
  TMainLex& form_;
  MainView& view_;
};
