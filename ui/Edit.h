// The edit box and the memo (a multi-line edit).
#pragma once
#include <string>
#include <vector>

#include "Control.h"

namespace ui {

class Edit : public WinControl {
 public:
  Edit(WinControl* parent, const Props& props, bool border = true);

  Event OnChange;  // every change of the text, the program's own included

  void SelectAll();
  int SelStart() const;
  int SelLength() const;
  void SetSelection(int start, int length);
  std::string SelText() const;
  void SetMaxLength(int length);  // 0 = no limit
  bool ReadOnly() const;
  void CopyToClipboard();
  void PasteFromClipboard();

 protected:
  Edit(WinControl* parent, DWORD style);  // for Memo
  bool HandleCommand(int code, LRESULT& result) override;
};

class Memo : public Edit {
 public:
  // Named changes of the defaults: Memo::Options().ReadOnly().VScroll().Aligned(Align::Center).
  struct Options {
    bool readOnly = false, wordWrap = true, vScroll = false, hScroll = false, border = true;
    bool wantReturns = true;
    // A memo that takes tabs keeps Tab and Shift+Tab (a writable one types a TAB); one that takes
    // none passes them on to the next and the previous control, as every other control does.
    bool wantTabs = false;
    Align alignment = Align::Left;
    Options& ReadOnly(bool on = true) { readOnly = on; return *this; }
    Options& WordWrap(bool on = true) { wordWrap = on; return *this; }
    Options& VScroll(bool on = true) { vScroll = on; return *this; }
    Options& HScroll(bool on = true) { hScroll = on; return *this; }
    Options& Border(bool on = true) { border = on; return *this; }
    Options& WantReturns(bool on = true) { wantReturns = on; return *this; }
    Options& WantTabs(bool on = true) { wantTabs = on; return *this; }
    Options& Aligned(Align a) { alignment = a; return *this; }
  };
  Memo(WinControl* parent, const Props& props, const Options& options);

  // The lines as the control shows them (wrapped lines count as several).
  std::vector<std::string> Lines() const;
  int LineCount() const;
  void SetLines(const std::vector<std::string>& lines);  // joined with CR LF

  // The character nearest to a client point (its index in the text), as a click would put the
  // caret there; -1 when the control has no text.
  int CharAtPos(int x, int y) const;
  // The first line shown, and scrolling by whole lines (negative: up).
  int FirstVisibleLine() const;
  void ScrollLines(int lines);

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  bool wantTabs_;
};

}  // namespace ui
