// Another program driven from a test: started, its windows found, its end awaited.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// A program started with one argument (none when empty) in the folder dir; ended by force if it
// still runs when this goes.
class Program {
 public:
  Program(const std::string& exe, const std::string& argument, const std::string& dir)
      : Program(exe, std::vector<std::string>{argument}, dir) {}
  // Several arguments, each quoted (empty ones left out).
  Program(const std::string& exe, const std::vector<std::string>& arguments, const std::string& dir);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool Started() const { return started_; }
  // True when it ended within ms milliseconds; its exit code in *code.
  bool Ended(DWORD ms, DWORD* code = nullptr) const;
  // Waits (bounded) for a visible top-level window of the program that `match` accepts.
  HWND WaitForWindow(const std::function<bool(HWND)>& match) const;
  HWND WaitForWindowTitled(const std::string& title) const;

  static std::string Text(HWND w);
  static std::string ClassName(HWND w);

 private:
  PROCESS_INFORMATION pi_ = {};
  bool started_ = false;
};
