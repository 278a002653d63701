#include "Program.h"

#include "Win32Text.h"

Program::Program(const std::string& exe, const std::vector<std::string>& arguments, const std::string& dir) {
  std::wstring cmd = L"\"" + rt::Widen(exe) + L"\"";
  for (const std::string& argument : arguments)
    if (!argument.empty()) cmd += L" \"" + rt::Widen(argument) + L"\"";
  STARTUPINFOW si = {};
  si.cb = sizeof si;
  started_ = CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            dir.empty() ? nullptr : rt::Widen(dir).c_str(), &si, &pi_) != 0;
}

Program::~Program() {
  if (!started_) return;
  if (WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(pi_.hProcess, 1);
  CloseHandle(pi_.hProcess);
  CloseHandle(pi_.hThread);
}

bool Program::Ended(DWORD ms, DWORD* code) const {
  if (WaitForSingleObject(pi_.hProcess, ms) != WAIT_OBJECT_0) return false;
  if (code) GetExitCodeProcess(pi_.hProcess, code);
  return true;
}

namespace {
struct Search {
  DWORD pid;
  const std::function<bool(HWND)>* match;
  HWND found;
};

BOOL CALLBACK Visit(HWND w, LPARAM p) {
  auto* s = reinterpret_cast<Search*>(p);
  DWORD owner = 0;
  GetWindowThreadProcessId(w, &owner);
  if (owner != s->pid || !IsWindowVisible(w) || !(*s->match)(w)) return TRUE;
  s->found = w;
  return FALSE;
}
}  // namespace

HWND Program::WaitForWindow(const std::function<bool(HWND)>& match) const {
  for (int i = 0; i < 400; ++i) {
    Search s{pi_.dwProcessId, &match, nullptr};
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&s));
    if (s.found) return s.found;
    Sleep(25);
  }
  return nullptr;
}

HWND Program::WaitForWindowTitled(const std::string& title) const {
  return WaitForWindow([&](HWND w) { return Text(w) == title; });
}

std::string Program::Text(HWND w) {
  wchar_t buffer[1024] = {};
  GetWindowTextW(w, buffer, 1024);
  return rt::Narrow(buffer);
}

std::string Program::ClassName(HWND w) {
  wchar_t buffer[256] = {};
  GetClassNameW(w, buffer, 256);
  return rt::Narrow(buffer);
}
