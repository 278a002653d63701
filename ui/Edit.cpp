#include "Edit.h"

#include <algorithm>

#include "Win32Text.h"

namespace ui {

Edit::Edit(WinControl* parent, DWORD style) : WinControl(parent) {
  PaintInOwnColors();
  CreateHandle(L"EDIT", style | WS_TABSTOP, 0);
}

Edit::Edit(WinControl* parent, const Props& props, bool border)
    : Edit(parent, ES_AUTOHSCROLL | (border ? WS_BORDER : 0)) {
  color_ = clWindow;
  Apply(props);
}

bool Edit::HandleCommand(int code, LRESULT&) {
  if (code == EN_CHANGE && OnChange) OnChange(*this);
  return code == EN_CHANGE;
}

void Edit::SelectAll() { SendMessageW(hwnd_, EM_SETSEL, 0, -1); }

int Edit::SelStart() const {
  DWORD start = 0, end = 0;
  SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(start);
}

int Edit::SelLength() const {
  DWORD start = 0, end = 0;
  SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(end - start);
}

void Edit::SetSelection(int start, int length) { SendMessageW(hwnd_, EM_SETSEL, start, start + length); }

std::string Edit::SelText() const {
  // The positions count UTF-16 units: cut the control's own text, then convert.
  const int n = GetWindowTextLengthW(hwnd_);
  std::wstring text(static_cast<size_t>(n) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(hwnd_, text.data(), n + 1)));
  const size_t start = std::min(static_cast<size_t>(SelStart()), text.size());
  return rt::Narrow(text.substr(start, static_cast<size_t>(SelLength())));
}

void Edit::SetMaxLength(int length) { SendMessageW(hwnd_, EM_SETLIMITTEXT, length, 0); }


bool Edit::ReadOnly() const { return (GetWindowLongW(hwnd_, GWL_STYLE) & ES_READONLY) != 0; }

void Edit::CopyToClipboard() { SendMessageW(hwnd_, WM_COPY, 0, 0); }

void Edit::PasteFromClipboard() { SendMessageW(hwnd_, WM_PASTE, 0, 0); }

namespace {
DWORD MemoStyle(const Memo::Options& o) {
  DWORD style = ES_MULTILINE | ES_AUTOVSCROLL;
  if (!o.wordWrap) style |= ES_AUTOHSCROLL;
  if (o.readOnly) style |= ES_READONLY;
  if (o.vScroll) style |= WS_VSCROLL;
  if (o.hScroll) style |= WS_HSCROLL;
  if (o.border) style |= WS_BORDER;
  if (o.wantReturns) style |= ES_WANTRETURN;
  if (o.alignment == Align::Center) style |= ES_CENTER;
  if (o.alignment == Align::Right) style |= ES_RIGHT;
  return style;
}
}  // namespace

Memo::Memo(WinControl* parent, const Props& props, const Options& options)
    : Edit(parent, MemoStyle(options)), wantTabs_(options.wantTabs) {
  color_ = clWindow;
  Apply(props);
}

LRESULT Memo::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_GETDLGCODE: {
      // A multi-line edit asks the dialog manager for every key, Tab included, and then keeps the
      // focus without typing anything. A memo without tabs asks for every key but Tab, so the
      // dialog manager moves the focus on Tab and Shift+Tab.
      LRESULT result = Edit::WndProc(msg, wp, lp);
      if (wantTabs_) return result | DLGC_WANTTAB;
      result &= ~static_cast<LRESULT>(DLGC_WANTTAB);
      const auto* m = reinterpret_cast<const MSG*>(lp);
      if (m && (m->message == WM_KEYDOWN || m->message == WM_CHAR) && m->wParam == VK_TAB)
        result &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS);
      return result;
    }
    case WM_KEYDOWN:
      // Asked by the dialog manager, the edit would hand a Tab on to its parent and type nothing:
      // a memo with tabs types it itself.
      if (wantTabs_ && wp == VK_TAB) return 0;
      break;
    case WM_CHAR:
      if (wantTabs_ && wp == '\t') {
        if (!ReadOnly()) SendMessageW(hwnd_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"\t"));
        return 0;
      }
      break;
    default:
      break;
  }
  return Edit::WndProc(msg, wp, lp);
}

int Memo::LineCount() const { return static_cast<int>(SendMessageW(hwnd_, EM_GETLINECOUNT, 0, 0)); }

std::vector<std::string> Memo::Lines() const {
  std::vector<std::string> lines;
  const int n = LineCount();
  for (int i = 0; i < n; ++i) {
    const int start = static_cast<int>(SendMessageW(hwnd_, EM_LINEINDEX, i, 0));
    const int length = static_cast<int>(SendMessageW(hwnd_, EM_LINELENGTH, start, 0));
    std::wstring buffer(static_cast<size_t>(length) + 2, L'\0');
    *reinterpret_cast<WORD*>(buffer.data()) = static_cast<WORD>(length + 1);
    const int got = static_cast<int>(SendMessageW(hwnd_, EM_GETLINE, i, reinterpret_cast<LPARAM>(buffer.data())));
    lines.push_back(rt::Narrow(buffer.c_str(), got < length ? got : length));
  }
  // An empty control reports one empty line; as a list of lines it has none.
  if (lines.size() == 1 && lines[0].empty()) lines.clear();
  return lines;
}

void Memo::SetLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) text += "\r\n";
    text += lines[i];
  }
  SetText(text);
}

int Memo::CharAtPos(int x, int y) const {
  if (GetWindowTextLengthW(hwnd_) == 0) return -1;
  // Low word: the character index (of the first 65536); high word: the line.
  const LRESULT r = SendMessageW(hwnd_, EM_CHARFROMPOS, 0, MAKELPARAM(x, y));
  return static_cast<int>(LOWORD(r));
}

int Memo::FirstVisibleLine() const { return static_cast<int>(SendMessageW(hwnd_, EM_GETFIRSTVISIBLELINE, 0, 0)); }

void Memo::ScrollLines(int lines) { SendMessageW(hwnd_, EM_LINESCROLL, 0, lines); }

}  // namespace ui
