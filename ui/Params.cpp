#include "Params.h"

#include <windows.h>

#include "Win32Text.h"

namespace ui {
namespace {
bool overridden = false;
std::vector<std::string> overrideArgs;

// The runtime's rule, not CommandLineToArgvW's: blanks separate the arguments, a double quote
// starts or ends a quoted part and is dropped, a backslash is an ordinary character (so
// "C:\Velmoria\" gives C:\Velmoria\ with its trailing backslash).
std::vector<std::string> RealArgs() {
  std::vector<std::string> out;
  const wchar_t* p = GetCommandLineW();
  while (*p) {
    while (*p && *p <= L' ') ++p;
    if (!*p) break;
    std::wstring arg;
    bool quoted = false;
    while (*p && (quoted || *p > L' ')) {
      if (*p == L'"') quoted = !quoted;
      else arg += *p;
      ++p;
    }
    out.push_back(rt::Narrow(arg));
  }
  return out;
}

std::vector<std::string> Args() {
  std::vector<std::string> args = RealArgs();
  if (overridden) {
    args.resize(args.empty() ? 0 : 1);
    if (args.empty()) args.push_back("");
    args.insert(args.end(), overrideArgs.begin(), overrideArgs.end());
  }
  return args;
}
}  // namespace

std::string ParamStr(int index) {
  const std::vector<std::string> args = Args();
  return index >= 0 && index < static_cast<int>(args.size()) ? args[index] : std::string();
}

int ParamCount() {
  const int n = static_cast<int>(Args().size());
  return n > 0 ? n - 1 : 0;
}

void SetParamsForTests(const std::vector<std::string>& arguments, bool active) {
  overridden = active;
  overrideArgs = arguments;
}

}  // namespace ui
