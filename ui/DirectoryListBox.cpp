#include "DirectoryControls.h"

#include <algorithm>

#include "Folders.h"
#include "Win32Text.h"

namespace ui {
namespace {

std::string FullPath(const std::string& path) {
  const std::wstring wide = rt::Widen(path);
  wchar_t buffer[1024];
  const DWORD n = GetFullPathNameW(wide.c_str(), 1024, buffer, nullptr);  // 0 on failure
  if (n == 0 || n >= 1024) return path;
  std::string full = rt::Narrow(buffer, static_cast<int>(n));
  while (full.size() > 3 && full.back() == '\\') full.pop_back();
  return full;
}

char LowerDrive(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Closed or open folder, drawn small.
void DrawFolder(HDC dc, int x, int y, bool open, bool selected) {
  const COLORREF fill = open ? RGB(255, 224, 120) : RGB(240, 200, 80);
  HBRUSH brush = CreateSolidBrush(fill);
  HPEN pen = CreatePen(PS_SOLID, 1, selected ? RGB(255, 255, 255) : RGB(128, 96, 0));
  HGDIOBJ oldBrush = SelectObject(dc, brush), oldPen = SelectObject(dc, pen);
  POINT tab[4] = {{x, y + 2}, {x + 5, y + 2}, {x + 6, y + 3}, {x, y + 3}};
  Polygon(dc, tab, 4);
  Rectangle(dc, x, y + 3, x + 14, y + 12);
  if (open) {
    POINT flap[4] = {{x + 2, y + 6}, {x + 15, y + 6}, {x + 13, y + 12}, {x, y + 12}};
    Polygon(dc, flap, 4);
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(brush);
  DeleteObject(pen);
}

}  // namespace

DirectoryListBox::DirectoryListBox(WinControl* parent, const Props& props) : WinControl(parent) {
  color_ = clWindow;
  CreateHandle(L"LISTBOX",
               LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0);
  Apply(props);
  directory_ = FullPath(rt::CurrentDir());
  Fill();
}

char DirectoryListBox::Drive() const { return directory_.empty() ? 0 : LowerDrive(directory_[0]); }

std::string DirectoryListBox::ItemText(int index) const {
  return index >= 0 && index < ItemCount() ? items_[index].name : std::string();
}

std::string DirectoryListBox::ItemPath(int index) const {
  return index >= 0 && index < ItemCount() ? items_[index].path : std::string();
}

int DirectoryListBox::ItemIndex() const { return static_cast<int>(SendMessageW(hwnd_, LB_GETCURSEL, 0, 0)); }

void DirectoryListBox::Fill() {
  items_.clear();
  // The path, level by level: "C:\", then each folder name.
  std::string path = directory_;
  if (path.size() >= 2 && path[1] == ':') {
    std::string root = path.substr(0, 2) + "\\";
    root[0] = LowerDrive(root[0]);
    items_.push_back({root, path.substr(0, 2) + "\\", 0, true});
    size_t pos = 3;
    int level = 1;
    while (pos < path.size()) {
      size_t next = path.find('\\', pos);
      if (next == std::string::npos) next = path.size();
      items_.push_back({path.substr(pos, next - pos), path.substr(0, next), level++, true});
      pos = next + 1;
    }
  } else {
    items_.push_back({path, path, 0, true});
  }
  const int subLevel = static_cast<int>(items_.size());
  // The subfolders, sorted without regard to case.
  std::vector<std::string> subs;
  const std::string base = !directory_.empty() && directory_.back() == '\\' ? directory_ : directory_ + "\\";
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW(rt::Widen(base + "*").c_str(), &fd);  // INVALID_HANDLE_VALUE when none
  if (h != INVALID_HANDLE_VALUE) {
    do {
      if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
      if (lstrcmpW(fd.cFileName, L".") == 0 || lstrcmpW(fd.cFileName, L"..") == 0) continue;
      subs.push_back(rt::Narrow(fd.cFileName));
    } while (FindNextFileW(h, &fd));
    FindClose(h);
  }
  std::sort(subs.begin(), subs.end(), [](const std::string& a, const std::string& b) {
    return lstrcmpiW(rt::Widen(a).c_str(), rt::Widen(b).c_str()) < 0;
  });
  for (const std::string& s : subs) items_.push_back({s, base + s, subLevel, false});

  SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
  for (const Item& it : items_) SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(rt::Widen(it.name).c_str()));
  SendMessageW(hwnd_, LB_SETCURSEL, subLevel - 1, 0);
  SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

bool DirectoryListBox::SetDirectory(const std::string& path) {
  const std::string full = FullPath(path);
  if (!rt::DirectoryExists(full) || !rt::SetCurrentDir(full)) return false;
  const bool changed = full != directory_;
  directory_ = FullPath(rt::CurrentDir());
  Fill();
  if (changed && OnChange) OnChange(*this);
  return true;
}

bool DirectoryListBox::SetDrive(char drive) {
  // "c:" alone names the drive's current folder, as the process remembers it.
  return SetDirectory(std::string(1, drive) + ":");
}

void DirectoryListBox::OpenItem(int index) {
  if (index >= 0 && index < ItemCount()) SetDirectory(items_[index].path);
}

bool DirectoryListBox::HandleCommand(int code, LRESULT&) {
  if (code == LBN_DBLCLK) {
    OpenItem(ItemIndex());
    return true;
  }
  return false;
}

LRESULT DirectoryListBox::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_GETDLGCODE && lp) {
    auto* m = reinterpret_cast<MSG*>(lp);
    if (m->message == WM_KEYDOWN && m->wParam == VK_RETURN) return DLGC_WANTMESSAGE;
  }
  if (msg == WM_KEYDOWN && wp == VK_RETURN) {
    OpenItem(ItemIndex());
    return 0;
  }
  return WinControl::WndProc(msg, wp, lp);
}

bool DirectoryListBox::HandleMeasureItem(MEASUREITEMSTRUCT* item) {
  item->itemHeight = 16;
  return true;
}

bool DirectoryListBox::HandleDrawItem(DRAWITEMSTRUCT* d) {
  if (d->itemID == static_cast<UINT>(-1)) return true;
  const int i = static_cast<int>(d->itemID);
  if (i >= ItemCount()) return true;
  const Item& it = items_[i];
  const bool selected = (d->itemState & ODS_SELECTED) != 0;
  FillRect(d->hDC, &d->rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const int x = d->rcItem.left + 2 + it.level * 8;
  DrawFolder(d->hDC, x, d->rcItem.top + 2, it.open, selected);
  HGDIOBJ old = SelectObject(d->hDC, font_.Handle());
  SetBkMode(d->hDC, TRANSPARENT);
  SetTextColor(d->hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  RECT t = d->rcItem;
  t.left = x + 19;
  const std::wstring name = rt::Widen(it.name);
  DrawTextW(d->hDC, name.c_str(), static_cast<int>(name.size()), &t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SelectObject(d->hDC, old);
  if (d->itemState & ODS_FOCUS) DrawFocusRect(d->hDC, &d->rcItem);
  return true;
}

}  // namespace ui
