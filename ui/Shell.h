// The shell's open of a file, a program or an address (ShellExecuteW, no verb, no working folder),
// with the texts converted from code page 1253.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ui {

// ShellExecute's result: greater than 32 on success, 32 or less on failure.
intptr_t ShellOpen(HWND owner, const std::string& file, const std::string& parameters, int show = SW_SHOW);

// Tests see every open before the shell does; a hook that gives a result answers in the shell's
// place (a shell that cannot open a mail address, say); nullopt lets the real shell open it.
using ShellHook = std::function<std::optional<intptr_t>(const std::string& file, const std::string& parameters)>;
void SetShellHook(ShellHook hook);

}  // namespace ui
