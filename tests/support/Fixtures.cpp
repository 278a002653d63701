#include "Fixtures.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>

#include "Folders.h"
#include "Scratch.h"
#include "Win32Text.h"

void MakeFixtureDisc(const std::string& dir, const std::vector<std::string>& contentList,
                     const std::vector<std::string>& contentFiles) {
  rt::ForceDirectories(dir + "\\Data");
  rt::ForceDirectories(dir + "\\Content");
  WriteAll(dir + "\\Velmor.exe", "MZ placeholder of the dictionary");
  rt::SetAttributes(dir + "\\Velmor.exe", rt::kAttrReadOnly);
  for (const char* name : {"VelmorI.tbo", "VelmorDat.tbo", "VelmorEC.tbo", "VelmorSrt.tbo"})
    WriteAll(dir + "\\Data\\" + name, std::string("built-in ") + name);
  if (!contentList.empty()) {
    std::string text;
    for (const std::string& line : contentList) text += line + "\r\n";
    WriteAll(dir + "\\Content\\fil.tbo", text);
  }
  for (const std::string& f : contentFiles) {
    const size_t cut = f.find_last_of('\\');
    if (cut != std::string::npos) rt::ForceDirectories(dir + "\\Content\\" + f.substr(0, cut));
    WriteAll(dir + "\\Content\\" + f, f);
  }
}

ShortcutInfo ReadShortcut(const std::string& file) {
  ShortcutInfo out;
  IShellLinkW* link = nullptr;
  IPersistFile* persist = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link))))
    return out;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))) &&
      SUCCEEDED(persist->Load(rt::Widen(file).c_str(), STGM_READ))) {
    wchar_t buffer[1024] = {};
    LPITEMIDLIST items = nullptr;
    if (SUCCEEDED(link->GetIDList(&items)) && items) {
      SHGetPathFromIDListW(items, buffer);
      CoTaskMemFree(items);
    }
    out.path = rt::Narrow(buffer);
    buffer[0] = 0;
    link->GetArguments(buffer, 1024);
    out.arguments = rt::Narrow(buffer);
    buffer[0] = 0;
    link->GetWorkingDirectory(buffer, 1024);
    out.workingDir = rt::Narrow(buffer);
    buffer[0] = 0;
    link->GetDescription(buffer, 1024);
    out.description = rt::Narrow(buffer);
  }
  if (persist) persist->Release();
  link->Release();
  return out;
}

namespace {
void Walk(const std::string& root, const std::string& rel, std::vector<std::string>& out) {
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW(rt::Widen(root + "\\" + rel + "*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = rt::Narrow(fd.cFileName);
    if (name == "." || name == "..") continue;
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      out.push_back(rel + name + "\\");
      Walk(root, rel + name + "\\", out);
    } else {
      out.push_back(rel + name);
    }
  } while (FindNextFileW(h, &fd));
  FindClose(h);
}
}  // namespace

std::vector<std::string> ListTree(const std::string& dir) {
  std::vector<std::string> out;
  Walk(dir, "", out);
  std::sort(out.begin(), out.end());
  return out;
}

std::string BuildFile(const char* hostPath) {
  std::string p = "Z:" + std::string(hostPath);
  for (char& c : p)
    if (c == '/') c = '\\';
  return p;
}

namespace {
std::string Parent(const std::string& path) { return path.substr(0, path.find_last_of('\\')); }

std::string DesktopDir() {
  wchar_t path[MAX_PATH] = {};
  return SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, path)) ? rt::Narrow(path) : std::string();
}
}  // namespace

Canaries::Canaries(const std::string& installation) {
  const std::string parent = Parent(installation), desktop = DesktopDir();
  files_ = {parent + "\\beside.txt", parent + "\\Sibling\\Content\\Velmor.htm", parent + "\\Sibling\\Data\\VelmorI.tbo",
            Parent(parent) + "\\above.txt"};
  if (!desktop.empty()) {
    desktopFolders_ = {desktop + "\\Content", desktop + "\\Data"};
    files_.push_back(desktop + "\\Content\\Velmor.htm");
    files_.push_back(desktop + "\\Data\\VelmorI.tbo");
  }
  for (const std::string& f : files_) {
    rt::ForceDirectories(Parent(f));
    rt::SetAttributes(f, 0);
    WriteAll(f, f);
    rt::SetAttributes(f, rt::kAttrReadOnly);
  }
  emptyFolder_ = parent + "\\Empty";
  rt::ForceDirectories(emptyFolder_);
}

Canaries::~Canaries() {
  for (const std::string& f : files_) {
    rt::SetAttributes(f, 0);
    rt::RemoveFile(f);
  }
  for (const std::string& d : desktopFolders_) RemoveDirectoryW(rt::Widen(d).c_str());
}

std::vector<std::string> Canaries::Damaged() const {
  std::vector<std::string> out;
  for (const std::string& f : files_) {
    const uint32_t attributes = rt::GetAttributes(f);
    if (!rt::FileExists(f) || ReadAll(f) != f || !(attributes & rt::kAttrReadOnly)) out.push_back(f);
  }
  if (!rt::DirectoryExists(emptyFolder_)) out.push_back(emptyFolder_ + "\\");
  return out;
}

ScratchOnC::ScratchOnC(const std::string& name) {
  const std::string before = rt::CurrentDir();
  rt::ForceDirectories("C:\\velmor_tests");
  rt::SetCurrentDir("C:\\velmor_tests");
  s_ = std::make_unique<Scratch>(name);
  rt::SetCurrentDir(before);
}

ScratchOnC::~ScratchOnC() {
  s_.reset();
  RemoveDirectoryW(L"C:\\velmor_tests\\scratch");  // fails while another test still uses it
  RemoveDirectoryW(L"C:\\velmor_tests");
}
