#include "MainHistory.h"

#include "Guards.h"
#include "Main.h"

namespace {

void RemoveItem(History& h, const HistoryItem& item) {
  const int32_t at = h.Find(item);
  if (at >= 0) h.RemoveAt(static_cast<size_t>(at));
}

}  // namespace

void MainHistory::RecordShown(const HistoryItem& left) {
  back_.Record(left);
  recordedLast_ = true;
  Changed(true, false);
}

void MainHistory::ClearForward() {
  if (forward_.Empty()) return;
  forward_.Clear();
  Changed(false, true);
}

void MainHistory::Changed(bool back, bool forward) {
  backChanged_ = backChanged_ || back;
  forwardChanged_ = forwardChanged_ || forward;
  if (!stepping_) ShowMenus();
}

void MainHistory::ShowMenus() {
  if (backChanged_) {
    form_.PrevMenu.Clear();
    for (const HistoryItem& h : back_.Items())
      form_.PrevMenu.Add(h.Caption, h.Tag, ui::Handler(&form_, &TMainLex::PrevMenuClick));
  }
  if (forwardChanged_) {
    form_.NextMenu.Clear();
    for (const HistoryItem& h : forward_.Items())
      form_.NextMenu.Add(h.Caption, h.Tag, ui::Handler(&form_, &TMainLex::NextMenuClick));
  }
  backChanged_ = forwardChanged_ = false;
}

bool MainHistory::GoTo(const HistoryItem& item) {
  recordedLast_ = false;
  view_.SetSearchTextQuietly(item.Caption);
  // The caption's language chooses the index, as it did when the entry was recorded.
  view_.SetLanguage(LanguageOf(item.Caption));
  view_.FillEntriesList(FillMode::Specific, item.Tag, CategoryFilter, false);
  return recordedLast_;
}

// A step through the history ends silently on a failure; the menus wait for its end and are
// then rebuilt both, once.
template <class Work>
void MainHistory::Stepping(Work&& work) {
  Silently([&] {
    {
      FlagOn step(stepping_);
      work();
      backChanged_ = forwardChanged_ = true;
    }
    ShowMenus();
  });
}

void MainHistory::StepBack() {
  if (back_.Empty()) return;
  Stepping([&] {
    const HistoryItem target = back_.Front();
    const HistoryItem left = view_.LastShown();
    const bool recorded = GoTo(target);
    if (recorded) {
      // The record of the entry left moves to the front of the forward history.
      forward_.PushFront(left);
      back_.RemoveAt(0);
    }
    // The item gone back to goes, unless the display's record replaced it (the same position).
    if (!(recorded && left.Tag == target.Tag)) RemoveItem(back_, target);
  });
}

void MainHistory::StepForward() {
  if (forward_.Empty()) return;
  Stepping([&] {
    const HistoryItem target = forward_.Front();
    GoTo(target);
    forward_.RemoveAt(0);
  });
}

void MainHistory::GoBackTo(const ui::MenuItem& item) {
  Stepping([&] {
    const HistoryItem target{item.Caption, item.Tag};
    const HistoryItem left = view_.LastShown();
    const bool recorded = GoTo(target);
    // The chosen item goes, unless the display's record replaced it (the same position): then
    // the new record in front must stay.
    if (!(recorded && left.Tag == target.Tag)) RemoveItem(back_, target);
    forward_.Clear();
  });
}

void MainHistory::GoForwardTo(const ui::MenuItem& item) {
  Stepping([&] {
    const HistoryItem target{item.Caption, item.Tag};
    GoTo(target);
    forward_.Clear();
  });
}

void MainHistory::PopupBack() {
  Silently([&] { PopupUnder(form_.PrevMenu, form_.Prev_Button); });
}

void MainHistory::PopupForward() {
  Silently([&] { PopupUnder(form_.NextMenu, form_.Next_Button); });
}
