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

namespace {
bool IsFolderLink(const std::string& path) {
  const uint32_t attributes = rt::GetAttributes(path);
  return attributes != rt::kNoAttributes && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Wine's name of a Windows path in the host's file system (UTF-8); empty outside Wine.
std::wstring HostName(const std::string& path) {
  using UnixFileName = char*(CDECL*)(LPCWSTR);
  const auto unixFileName = reinterpret_cast<UnixFileName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!unixFileName) return {};
  char* name = unixFileName(rt::Widen(path).c_str());  // from the process heap; NULL on failure
  if (!name) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, name, -1, nullptr, 0);
  std::wstring out(static_cast<size_t>(n > 0 ? n : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, name, -1, out.data(), n);
  out.resize(wcslen(out.c_str()));
  HeapFree(GetProcessHeap(), 0, name);
  return out;
}

// Starts a program of the host, as Wine starts one like its own; what Wine hands back for it does
// not wait for it, so the caller waits for what it does.
bool StartHostProgram(const std::wstring& program, const std::vector<std::wstring>& arguments) {
  std::wstring command = program;
  for (const std::wstring& a : arguments) command += L" \"" + a + L"\"";
  STARTUPINFOW si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return true;
}

template <class Done>
bool WaitFor(Done done) {
  for (int i = 0; i < 200 && !done(); ++i) Sleep(25);
  return done();
}

// Removes the link itself, never what it leads to: Wine takes a link of the host for the folder it
// leads to, and neither removes it nor deletes it.
void RemoveLink(const std::string& link) {
  if (!IsFolderLink(link) || RemoveDirectoryW(rt::Widen(link).c_str())) return;
  const std::wstring name = HostName(link);
  if (!name.empty() && StartHostProgram(L"Z:\\bin\\rm", {name}))
    WaitFor([&] { return rt::GetAttributes(link) == rt::kNoAttributes; });
}
}  // namespace

FolderLink::FolderLink(const std::string& link, const std::string& target) : link_(link) {
  RemoveLink(link);
  using CreateLink = BOOLEAN(WINAPI*)(LPCWSTR, LPCWSTR, DWORD);
  const auto createLink = reinterpret_cast<CreateLink>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "CreateSymbolicLinkW")));
  if (createLink) createLink(rt::Widen(link).c_str(), rt::Widen(target).c_str(), 1 /* a folder */);
  if (IsFolderLink(link)) return;
  // Under Wine, whose CreateSymbolicLinkW makes nothing: a link of the host's file system.
  const std::wstring from = HostName(target), to = HostName(link);
  if (!from.empty() && !to.empty() && StartHostProgram(L"Z:\\bin\\ln", {L"-s", from, to}))
    WaitFor([&] { return IsFolderLink(link); });
}

FolderLink::~FolderLink() { RemoveLink(link_); }

bool FolderLink::Made() const { return IsFolderLink(link_); }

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
