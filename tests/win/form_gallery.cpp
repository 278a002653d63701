// Not a test: shows one of the dialogs over Quendra's window for a screenshot.
//   form_gallery INSTALL|NULL|INVALID|CONFIRM|PAGEn  APPDIR   (the current folder: the disc)
#include <windows.h>

#include <string>

#include "Application.h"
#include "ConfirmUninstallFormU.h"
#include "EntryFormU.h"
#include "Params.h"
#include "SelectCustomDirFormU.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  ui::Application& app = ui::Application::Get();
  app.Initialize();
  app.SetTitle("Εκδόσεις Dorvaki");
  const std::string which = ui::ParamStr(1);
  ui::SetParamsForTests({ui::ParamStr(2)});
  TEntryForm main;
  app.SetMainForm(&main);
  main.ShowForm();
  if (which.rfind("PAGE", 0) == 0 && which.size() == 5) {
    main.DorvMenu(main.MenuImage(which[4] - '0'));
    app.Run();
  } else if (which == "CONFIRM") {
    TConfirmUninstallForm c;
    c.ShowModal();
  } else if (!which.empty()) {
    TSelectCustomDirForm d;
    d.Mode = which;
    d.ShowModal();
  }
  return 0;
}
