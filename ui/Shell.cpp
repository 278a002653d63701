#include "Shell.h"

#include <shellapi.h>

#include "Win32Text.h"

namespace ui {
namespace {

ShellHook& Hook() {
  static ShellHook hook;
  return hook;
}

}  // namespace

void SetShellHook(ShellHook hook) { Hook() = std::move(hook); }

intptr_t ShellOpen(HWND owner, const std::string& file, const std::string& parameters, int show) {
  if (Hook()) {
    if (const std::optional<intptr_t> answer = Hook()(file, parameters)) return *answer;
  }
  const std::wstring f = rt::Widen(file), p = rt::Widen(parameters);
  // An HINSTANCE that is only a number: 32 or less is an error code.
  HINSTANCE result = ShellExecuteW(owner, nullptr, f.c_str(), p.empty() ? nullptr : p.c_str(), nullptr, show);
  return reinterpret_cast<intptr_t>(result);
}

}  // namespace ui
