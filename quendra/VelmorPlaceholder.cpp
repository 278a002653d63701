// A stand-in for Velmor.exe on the sample disc until the dictionary is built: a window titled
// "Velmoria" (the title by which the uninstall finds the dictionary), which ends on WM_QUIT and,
// like the dictionary freeing its data, takes a moment to do so. An argument replaces the title
// (the dictionary's caption while it translates through the clipboard).
#include <windows.h>
#include <shellapi.h>

namespace {
LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(hwnd, msg, wp, lp);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = Proc;
  wc.hInstance = instance;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = L"VelmorPlaceholder";
  RegisterClassW(&wc);
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);  // null on failure
  const wchar_t* title = argv && argc > 1 ? argv[1] : L"Velmoria";
  HWND w = CreateWindowW(L"VelmorPlaceholder", title, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT,
                         CW_USEDEFAULT, 360, 120, nullptr, nullptr, instance, nullptr);
  CreateWindowW(L"STATIC", L"Velmoria: placeholder of the dictionary program", WS_CHILD | WS_VISIBLE, 12, 20, 330, 20,
                w, nullptr, instance, nullptr);
  ShowWindow(w, show);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  Sleep(1000);
  return 0;
}
