// The desktop folder and shortcuts, through the Windows shell.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <stdexcept>

#include "Folders.h"
#include "Win32Text.h"
#include "WendleLib.h"

namespace {

// Releases a COM interface on every exit.
template <class I>
struct ComRef {
  I* p = nullptr;
  ~ComRef() {
    if (p) p->Release();
  }
};

}  // namespace

std::string GetDesktopDir() {
  LPITEMIDLIST items = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOPDIRECTORY, &items)) || !items) return {};
  wchar_t path[261] = {};
  const BOOL ok = SHGetPathFromIDListW(items, path);  // FALSE when the folder is not in the file system
  CoTaskMemFree(items);
  return ok ? rt::Narrow(path) : std::string();
}

void CreateDesktopShortcut(const std::string& target, const std::string& arguments,
                           const std::string& workingDir, const std::string& linkName) {
  ComRef<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link.p))))
    throw std::runtime_error("Cannot create the shell link object");
  ComRef<IPersistFile> file;
  if (FAILED(link.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p))))
    throw std::runtime_error("Cannot save the shell link");
  const std::string desktop = GetDesktopDir();
  if (desktop.empty()) throw std::runtime_error("The desktop folder is not known");
  link.p->SetPath(rt::Widen(target).c_str());
  link.p->SetArguments(rt::Widen(arguments).c_str());
  link.p->SetWorkingDirectory(rt::Widen(workingDir).c_str());
  file.p->Save(rt::Widen(desktop + "\\" + linkName).c_str(), FALSE);
}

void DeleteDesktopFile(const std::string& name) {
  const std::string desktop = GetDesktopDir();
  if (!desktop.empty()) rt::RemoveFile(desktop + "\\" + name);
}
