// Drives a running dictionary from outside, as a user's keyboard and another program would, and
// writes what its window shows to a file (UTF-8), for probes by hand under Wine:
//   velmor_driver OUT wait | type TEXT | enter | clear | dump | alive | close | click X Y |
//                 clip TEXT | title | win TITLE | winclass CLASS | settext TEXT | press CAPTION |
//                 settextat X Y TEXT | texts | items | activate | getclip | sleep MS | tab | backtab |
//                 focus
// ("win" makes another top-level window, found by its title, the one the commands address).
// Each command runs in turn; "dump" writes the search box, the list (count and first items) and
// the entry pane; "items" writes every item of the entry list, one a line, as a screen reader
// reads a list box (LB_GETCOUNT, then LB_GETTEXTLEN and LB_GETTEXT for each index); "alive"
// writes whether the window answers within five seconds; "tab" and "backtab" press Tab and
// Shift+Tab on the keyboard; "focus" writes the control that has the focus.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The dictionary's window: found by its title, then kept while its title changes (quick
// translation gives it another).
std::wstring Title = L"Velmoria", Class;
HWND Main() {
  static HWND last = nullptr;
  if (HWND h = FindWindowW(Class.empty() ? nullptr : Class.c_str(), Class.empty() ? Title.c_str() : nullptr))
    last = h;
  return last && IsWindow(last) ? last : nullptr;
}

struct Child {
  HWND h;
  std::wstring cls;
  RECT r;
};

BOOL CALLBACK Collect(HWND h, LPARAM p) {
  auto* out = reinterpret_cast<std::vector<Child>*>(p);
  wchar_t cls[64] = {};
  GetClassNameW(h, cls, 64);
  RECT r{};
  GetWindowRect(h, &r);
  if (IsWindowVisible(h)) out->push_back({h, cls, r});
  return TRUE;
}

std::vector<Child> Children(HWND main) {
  std::vector<Child> out;
  EnumChildWindows(main, Collect, reinterpret_cast<LPARAM>(&out));
  return out;
}

// The topmost one-line control of a class: the search box, the folder dialog's folder.
HWND First(HWND main, const wchar_t* cls) {
  HWND best = nullptr;
  LONG top = 0;
  for (const Child& c : Children(main))
    if (_wcsicmp(c.cls.c_str(), cls) == 0 && !(GetWindowLongPtrW(c.h, GWL_STYLE) & ES_MULTILINE) &&
        (!best || c.r.top < top))
      best = c.h, top = c.r.top;
  return best;
}

std::wstring Text(HWND h) {
  DWORD_PTR n = 0;
  if (!SendMessageTimeoutW(h, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &n)) return L"<no answer>";
  std::wstring s(n + 1, L'\0');
  DWORD_PTR got = 0;
  SendMessageTimeoutW(h, WM_GETTEXT, n + 1, reinterpret_cast<LPARAM>(&s[0]), SMTO_ABORTIFHUNG, 5000, &got);
  s.resize(got);
  return s;
}

// A real left click at a point of the screen, through the input queue.
void ClickAt(int x, int y) {
  SetCursorPos(x, y);
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_MOUSE;
  in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, in, sizeof(INPUT));
  Sleep(300);
}

// Tab, or Shift+Tab, through the input queue, to the window in front.
void TabKey(bool shift) {
  INPUT in[4] = {};
  for (INPUT& k : in) k.type = INPUT_KEYBOARD;
  in[0].ki.wVk = in[3].ki.wVk = VK_SHIFT;
  in[1].ki.wVk = in[2].ki.wVk = VK_TAB;
  in[2].ki.dwFlags = in[3].ki.dwFlags = KEYEVENTF_KEYUP;
  if (shift) SendInput(4, in, sizeof(INPUT));
  else SendInput(2, in + 1, sizeof(INPUT));
  Sleep(300);
}

void Write(FILE* f, const std::wstring& s) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, s.c_str(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
  std::string u(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, s.c_str(), static_cast<int>(s.size()), &u[0], n, nullptr, nullptr);
  std::fputs(u.c_str(), f);
}

void Dump(FILE* f, HWND main) {
  for (const Child& c : Children(main)) {
    const bool list = _wcsicmp(c.cls.c_str(), L"ListBox") == 0;
    const bool edit = _wcsicmp(c.cls.c_str(), L"Edit") == 0 || c.cls.find(L"RichEdit") == 0;
    if (!list && !edit) continue;
    std::fprintf(f, "%ls at %ld,%ld: ", c.cls.c_str(), c.r.left, c.r.top);
    if (list) {
      const LRESULT n = SendMessageW(c.h, LB_GETCOUNT, 0, 0);
      std::fprintf(f, "%ld items, selected %ld:", static_cast<long>(n),
                   static_cast<long>(SendMessageW(c.h, LB_GETCURSEL, 0, 0)));
      for (LRESULT i = 0; i < n && i < 6; ++i) {
        wchar_t item[512] = {};
        SendMessageW(c.h, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
        Write(f, L" [" + std::wstring(item) + L"]");
      }
    } else {
      std::wstring t = Text(c.h);
      if (t.size() > 300) t = t.substr(0, 300) + L"...";
      Write(f, L"[" + t + L"]");
    }
    std::fputs("\n", f);
  }
}

// The entry list: the window's one list box.
HWND EntryList(HWND main) {
  for (const Child& c : Children(main))
    if (_wcsicmp(c.cls.c_str(), L"ListBox") == 0) return c.h;
  return nullptr;
}

// "items N" and then each item's text in brackets on a line of its own.
void WriteItems(FILE* f, HWND list) {
  const LRESULT n = SendMessageW(list, LB_GETCOUNT, 0, 0);
  std::fprintf(f, "items %ld\n", static_cast<long>(n));
  for (LRESULT i = 0; i < n; ++i) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
    std::wstring item(length > 0 ? static_cast<size_t>(length) + 1 : 1, L'\0');
    const LRESULT got = length < 0 ? length : SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i),
                                                           reinterpret_cast<LPARAM>(item.data()));
    item.resize(got > 0 ? static_cast<size_t>(got) : 0);
    Write(f, L"[" + item + L"]\n");
  }
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (!argv || argc < 2) return 2;
  FILE* f = _wfopen(argv[1], L"a");
  if (!f) return 2;
  int rc = 0;
  for (int i = 2; i < argc; ++i) {
    std::wstring cmd = argv[i];
    if ((cmd == L"win" || cmd == L"winclass") && i + 1 < argc) {
      (cmd == L"win" ? Title : Class) = argv[++i];
      if (cmd == L"win") Class.clear();
      cmd = L"wait";
    }
    if (cmd == L"sleep" && i + 1 < argc) {  // needs no window
      Sleep(static_cast<DWORD>(_wtoi(argv[++i])));
      continue;
    }
    HWND main = Main();
    if (cmd == L"wait") {
      for (int t = 0; t < 100 && !(main = Main()); ++t) Sleep(100);
      std::fprintf(f, "wait: %s\n", main ? "window there" : "no window");
      if (!main) rc = 1;
      Sleep(500);
    } else if (!main) {
      std::fprintf(f, "%ls: no window\n", cmd.c_str());
      rc = 1;
    } else if (cmd == L"type" && i + 1 < argc) {
      HWND edit = First(main, L"Edit");
      for (const wchar_t* c = argv[++i]; *c; ++c) {
        DWORD_PTR r = 0;
        if (!SendMessageTimeoutW(edit, WM_CHAR, *c, 1, SMTO_ABORTIFHUNG, 10000, &r)) {
          std::fprintf(f, "type: no answer\n");
          rc = 1;
          break;
        }
      }
    } else if (cmd == L"enter") {
      HWND edit = First(main, L"Edit");
      SendMessageW(edit, WM_KEYDOWN, VK_RETURN, 1);
      SendMessageW(edit, WM_CHAR, L'\r', 1);
    } else if (cmd == L"clear") {
      SendMessageW(First(main, L"Edit"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    } else if (cmd == L"dump") {
      Dump(f, main);
    } else if (cmd == L"items") {
      if (HWND list = EntryList(main)) WriteItems(f, list);
      else std::fprintf(f, "items: no list\n"), rc = 1;
    } else if (cmd == L"alive") {
      DWORD_PTR r = 0;
      const bool ok = SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &r) != 0;
      std::fprintf(f, "alive: %s\n", ok ? "answers" : "hung");
      if (!ok) rc = 1;
    } else if (cmd == L"activate") {
      SetForegroundWindow(main);
      Sleep(500);
    } else if (cmd == L"close") {
      PostMessageW(main, WM_CLOSE, 0, 0);
    } else if (cmd == L"click" && i + 2 < argc) {  // screen pixels
      ClickAt(_wtoi(argv[i + 1]), _wtoi(argv[i + 2]));
      i += 2;
    } else if (cmd == L"clip" && i + 1 < argc) {  // text put on the clipboard, as another program would
      const std::wstring t = argv[++i];
      HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (t.size() + 1) * sizeof(wchar_t));
      memcpy(GlobalLock(block), t.c_str(), (t.size() + 1) * sizeof(wchar_t));
      GlobalUnlock(block);
      if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        SetClipboardData(CF_UNICODETEXT, block);
        CloseClipboard();
      }
      Sleep(500);
    } else if (cmd == L"getclip") {  // the clipboard's text, as another program reads it
      std::wstring t = L"<no text>";
      if (OpenClipboard(nullptr)) {
        if (HANDLE h = GetClipboardData(CF_UNICODETEXT)) {
          if (const wchar_t* p = static_cast<const wchar_t*>(GlobalLock(h))) t = p;
          GlobalUnlock(h);
        }
        CloseClipboard();
      }
      Write(f, L"clipboard: [" + t + L"]\n");
    } else if (cmd == L"title") {
      wchar_t t[256] = {};
      GetWindowTextW(main, t, 256);
      Write(f, L"title: [" + std::wstring(t) + L"] iconic " + (IsIconic(main) ? L"yes" : L"no") + L"\n");
    } else if (cmd == L"settext" && i + 1 < argc) {
      SendMessageW(First(main, L"Edit"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[++i]));
    } else if (cmd == L"settextat" && i + 3 < argc) {  // the edit under a point of the screen
      const POINT at = {_wtoi(argv[i + 1]), _wtoi(argv[i + 2])};
      SendMessageW(WindowFromPoint(at), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[i + 3]));
      i += 3;
    } else if (cmd == L"press" && i + 1 < argc) {  // a real click on the control with that caption
      const std::wstring caption = argv[++i];
      HWND target = nullptr;
      for (const Child& c : Children(main))
        if (Text(c.h) == caption) target = c.h;
      RECT r{};
      if (!target || !GetWindowRect(target, &r)) {
        Write(f, L"press: no control [" + caption + L"]\n");
        rc = 1;
      } else {
        SetForegroundWindow(main);
        ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      }
    } else if (cmd == L"tab" || cmd == L"backtab") {
      TabKey(cmd == L"backtab");
    } else if (cmd == L"focus") {  // the focus of the window's thread: its class and text
      GUITHREADINFO info = {};
      info.cbSize = sizeof info;
      wchar_t cls[64] = L"none";
      if (GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info) && info.hwndFocus)
        GetClassNameW(info.hwndFocus, cls, 64);
      Write(f, L"focus: " + std::wstring(cls) + L" [" + (info.hwndFocus ? Text(info.hwndFocus) : L"") + L"]\n");
    } else if (cmd == L"texts") {  // every visible child's text
      wchar_t t[256] = {};
      GetWindowTextW(main, t, 256);
      Write(f, L"window [" + std::wstring(t) + L"]:");
      for (const Child& c : Children(main)) {
        const std::wstring s = Text(c.h);
        if (!s.empty()) Write(f, L" {" + c.cls + L": " + s.substr(0, 200) + L"}");
      }
      std::fputs("\n", f);
    }
    std::fflush(f);
  }
  std::fclose(f);
  return rc;
}
