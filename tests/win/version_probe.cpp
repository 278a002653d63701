// Exits with GetWindowsVersionCode(): the version code of the Windows that Wine reports to this
// executable (select_dir_test sets it per executable name).
#include <windows.h>

#include "SelectCustomDirFormU.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return GetWindowsVersionCode(); }
