// Stands in for the presentation program in the dictionary's tests: writes its first argument,
// as the presentation program reads it, and the folder it was started in to "probe.txt" in that
// folder, one a line.
#include <windows.h>

#include "Files.h"
#include "Folders.h"
#include "Params.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    const std::string folder = rt::CurrentDir();
    rt::TextFile out = rt::TextFile::Rewrite(folder + "\\probe.txt");
    out.WriteLine(ui::ParamStr(1));
    out.WriteLine(folder);
    out.Close();
  } catch (...) {
    return 1;
  }
  return 0;
}
