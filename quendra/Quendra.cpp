// The program block of Quendra, the disc's presentation and setup program.
#include <windows.h>

#include <exception>

#include "Application.h"
#include "EntryFormU.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  ui::Application& app = ui::Application::Get();
  try {
    app.Initialize();
    app.SetTitle("Εκδόσεις Dorvaki");
    TEntryForm entryForm;
    app.SetMainForm(&entryForm);
    app.Run();
  } catch (...) {
    app.HandleException(std::current_exception());
  }
  return 0;
}
