// The program block of Velmor, the dictionary.
#include <windows.h>

#include <exception>

#include "Application.h"
#include "Main.h"
#include "ProgramNames.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  ui::Application& app = ui::Application::Get();
  try {
    app.Initialize();
    app.SetTitle(kAppTitle);
    app.HelpFile.clear();
    TMainLex mainLex;
    app.SetMainForm(&mainLex);
    app.Run();
  } catch (...) {
    app.HandleException(std::current_exception());
  }
  return 0;
}
