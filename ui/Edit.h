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
  void SetReadOnly(bool on);
  bool ReadOnly() const;
  void CopyToClipboard();
  void PasteFromClipboard();

 protected:
  Edit(WinControl* parent, DWORD style);  // for Memo
  bool OnCommand(int code, LRESULT& result) override;
  HBRUSH OnCtlColor(HDC dc) override;
};

class Memo : public Edit {
 public:
  struct Options {
    bool readOnly = false, wordWrap = true, vScroll = false, hScroll = false, border = true;
    bool wantReturns = true;
    Align alignment = Align::Left;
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
};

}  // namespace ui
