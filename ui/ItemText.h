// The text of one item of a system list (list box or combo box), as the program's string.
#pragma once
#include <windows.h>

#include <string>

#include "Win32Text.h"

namespace ui {

// lengthMsg/textMsg: LB_GETTEXTLEN/LB_GETTEXT or CB_GETLBTEXTLEN/CB_GETLBTEXT (both return -1 on
// a bad index). Empty for an index out of range.
inline std::string ItemText(HWND list, UINT lengthMsg, UINT textMsg, int index) {
  const LRESULT n = SendMessageW(list, lengthMsg, index, 0);
  if (n < 0) return {};
  std::wstring buffer(static_cast<size_t>(n) + 1, L'\0');
  const LRESULT got = SendMessageW(list, textMsg, index, reinterpret_cast<LPARAM>(buffer.data()));
  return got < 0 ? std::string() : rt::Narrow(buffer.c_str(), static_cast<int>(got));
}

}  // namespace ui
