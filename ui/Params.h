// The program's command-line arguments as code page 1253 strings (ParamStr of the runtime):
// 0 is the program, 1.. the arguments with their enclosing double quotes removed; empty past
// the last. Tests set the arguments a form will see.
#pragma once
#include <string>
#include <vector>

namespace ui {

std::string ParamStr(int index);
int ParamCount();
// Replaces the arguments 1.. (the program name stays); an empty optional list restores the
// real command line.
void SetParamsForTests(const std::vector<std::string>& arguments, bool active = true);

}  // namespace ui
