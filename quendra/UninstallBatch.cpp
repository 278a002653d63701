#include "UninstallBatch.h"

#include <windows.h>

#include <algorithm>

#include "ContentList.h"
#include "Folders.h"
#include "Win32Text.h"

namespace {
const char* const kDataFiles[] = {"VelmorDat.tbo", "VelmorEC.tbo", "VelmorI.tbo", "VelmorSrt.tbo"};
const char kContentList[] = "fil.tbo";

// Windows names are compared without regard to case.
bool SameNameW(const std::wstring& a, const std::wstring& b) {
  return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                        static_cast<int>(b.size())) == CSTR_EQUAL;  // 0 on failure
}
bool SameName(const std::string& a, const std::string& b) { return SameNameW(rt::Widen(a), rt::Widen(b)); }

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool Holds(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& n : names)
    if (SameName(n, name)) return true;
  return false;
}

// A relative name that stays below its folder: not empty, not absolute (no leading separator),
// naming no drive or stream (no ':'), and with no ".." among its parts, whichever of the two
// separators, which Windows takes alike, divides them.
bool StaysBelow(const std::string& rel) {
  if (rel.empty() || rel[0] == '\\' || rel[0] == '/' || rel.find(':') != std::string::npos) return false;
  size_t start = 0;
  while (start <= rel.size()) {
    const size_t end = std::min(rel.find_first_of("\\/", start), rel.size());
    if (rel.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

// The path as Windows resolves it: both separators as "\", "." and ".." taken out, a relative
// path against the current folder. Empty when it cannot be resolved.
std::wstring FullPathW(const std::wstring& path) {
  const DWORD room = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);  // 0 on failure
  if (room == 0) return {};
  std::wstring full(room, L'\0');
  const DWORD got = GetFullPathNameW(path.c_str(), room, full.data(), nullptr);
  if (got == 0 || got >= room) return {};
  full.resize(got);
  return full;
}

// A junction or symbolic link: what it leads to was never installed.
bool IsLink(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());  // INVALID_FILE_ATTRIBUTES when missing
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}
bool IsLink(const std::string& path) { return IsLink(rt::Widen(path)); }

// True when the batch file may name path for removal as a part of the installation d: as Windows
// resolves it, it lies below the folder `within` (d itself or a folder below it), and neither it
// nor any folder on the way down to it from d is a link, through which it would reach what the
// installation never wrote.
bool Removable(const std::string& d, const std::string& within, const std::string& path) {
  // Each folder with its trailing "\": a drive "E:" is its root "E:\".
  const std::wstring root = FullPathW(rt::Widen(d) + L"\\"), inside = FullPathW(rt::Widen(within) + L"\\");
  std::wstring full = FullPathW(rt::Widen(path));
  while (!full.empty() && full.back() == L'\\') full.pop_back();
  if (root.empty() || inside.size() < root.size() || !SameNameW(inside.substr(0, root.size()), root) ||
      full.size() <= inside.size() || !SameNameW(full.substr(0, inside.size()), inside))
    return false;
  for (size_t at = full.find(L'\\', root.size());; at = full.find(L'\\', at + 1)) {
    if (IsLink(full.substr(0, at))) return false;
    if (at == std::wstring::npos) return true;
  }
}

struct Entry {
  std::string name;
  bool folder;
  bool link;  // a junction or symbolic link: what it leads to was never installed
};

// The entries of a folder, without "." and ".."; false when it cannot be listed.
bool ListFolder(const std::string& dir, std::vector<Entry>& out) {
  out.clear();
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW(rt::Widen(dir + "\\*").c_str(), &fd);  // INVALID_HANDLE_VALUE on failure
  if (h == INVALID_HANDLE_VALUE) return false;
  do {
    const std::wstring name = fd.cFileName;
    if (name == L"." || name == L"..") continue;
    out.push_back({rt::Narrow(name), (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                   (fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
  } while (FindNextFileW(h, &fd));
  FindClose(h);
  return true;
}

// Every entry below root\rel is listed in content (rel empty or ending in "\"). A folder that is
// not there holds nothing; one that cannot be listed may hold anything.
bool OnlyListed(const std::string& root, const std::string& rel, const InstalledContent& content) {
  const std::string dir = root + (rel.empty() ? "" : "\\" + rel.substr(0, rel.size() - 1));
  std::vector<Entry> entries;
  if (!ListFolder(dir, entries)) return !rt::DirectoryExists(dir);
  for (const Entry& e : entries) {
    // A name outside code page 1253 comes back with '?', which no listed name holds.
    if (e.link) return false;
    if (e.folder) {
      if (!Holds(content.folders, rel + e.name + "\\") || !OnlyListed(root, rel + e.name + "\\", content))
        return false;
    } else if (!Holds(content.files, rel + e.name)) {
      return false;
    }
  }
  return true;
}

// The console reads a batch file in its (OEM) code page. False when a character has no place there.
bool ToConsoleCodePage(const std::wstring& text, std::string& out) {
  out.clear();
  if (text.empty()) return true;
  const UINT cp = GetOEMCP();
  // UTF-8 (a console set to it) can name every character, and takes neither flags nor a lost flag.
  const bool utf8 = cp == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL lost = FALSE;
  BOOL* lostFlag = utf8 ? nullptr : &lost;
  const int size = static_cast<int>(text.size());
  const int n = WideCharToMultiByte(cp, flags, text.data(), size, nullptr, 0, nullptr, lostFlag);  // 0 on failure
  if (n <= 0 || lost) return false;
  out.assign(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(cp, flags, text.data(), size, out.data(), n, nullptr, lostFlag);
  return !lost;
}

bool ConsoleNameW(const std::wstring& path, std::string& out) {
  if (ToConsoleCodePage(path, out)) return true;
  const DWORD room = GetShortPathNameW(path.c_str(), nullptr, 0);  // 0 when the path does not exist
  if (room > 0) {
    std::wstring shortName(room, L'\0');
    const DWORD got = GetShortPathNameW(path.c_str(), shortName.data(), room);
    if (got > 0 && got < room) {
      shortName.resize(got);
      if (ToConsoleCodePage(shortName, out)) return true;
    }
  }
  const size_t cut = path.find_last_of(L'\\');
  if (cut == std::wstring::npos || cut == 0 || cut + 1 == path.size()) return false;
  std::string parent, leaf;
  if (!ToConsoleCodePage(path.substr(cut + 1), leaf) || !ConsoleNameW(path.substr(0, cut), parent)) return false;
  out = parent + "\\" + leaf;
  return true;
}

// The pass once in the inherited current folder, again from the desktop folder, and then the
// batch file erased.
std::vector<BatchCommand> TwicePass(const std::vector<BatchCommand>& pass, const std::string& desk) {
  std::vector<BatchCommand> out = pass;
  out.push_back({"cd", desk});
  out.insert(out.end(), pass.begin(), pass.end());
  out.push_back({"Erase", desk + "\\uninst.bat"});
  return out;
}

// A program of the system folder, by its full path (when the system folder is not known, "\" and
// the name, which the batch file's lines refuse).
std::string SystemProgram(const std::string& name) {
  wchar_t dir[MAX_PATH] = {};
  const UINT n = GetSystemDirectoryW(dir, MAX_PATH);  // 0 on failure, MAX_PATH or more when it does not fit
  return (n == 0 || n >= MAX_PATH ? std::string() : rt::Narrow(dir)) + "\\" + name;
}

// A full path: from a drive's root ("C:\...") or a share ("\\\\server\\...").
bool FullyNamed(const std::string& path) {
  return (path.size() > 3 && path[1] == ':' && path[2] == '\\') || path.rfind("\\\\", 0) == 0;
}

std::string DoublePercent(const std::string& path) {
  std::string out;
  for (char c : path) {
    out += c;
    if (c == '%') out += '%';
  }
  return out;
}
}  // namespace

BatchCommand WaitForTheProgramsToEnd() { return {"-n 3 127.0.0.1 >nul", "", SystemProgram("ping.exe")}; }

std::string InstallationFolder(const std::string& appDir) {
  if (appDir.size() < 2) return {};
  std::wstring full = FullPathW(rt::Widen(appDir.substr(0, appDir.size() - 1)) + L"\\");
  if (full.empty() || full.back() != L'\\') return {};
  full.pop_back();
  const std::string d = rt::Narrow(full);
  return rt::Widen(d) == full ? d : std::string();
}

InstalledContent ReadInstalledContent(const std::string& d) {
  InstalledContent content;
  const std::string list = d + "\\Content\\" + kContentList;
  if (!rt::FileExists(list)) return content;
  ReadContentList(
      list,
      [&](const std::string& folder) {
        if (StaysBelow(folder) && Removable(d, d + "\\Content", d + "\\Content\\" + folder))
          content.folders.push_back(folder);
      },
      [&](const std::string& file) {
        if (StaysBelow(file) && Removable(d, d + "\\Content", d + "\\Content\\" + file)) content.files.push_back(file);
      });
  if (!Holds(content.files, kContentList) && Removable(d, d + "\\Content", list)) content.files.push_back(kContentList);
  return content;
}

bool HoldsOnlyInstalled(const std::string& d, const InstalledContent& content) {
  // A folder that is a link is the user's, whatever it leads to.
  if (IsLink(d + "\\Content") || IsLink(d + "\\Data")) return false;
  const InstalledContent dataFiles = {{}, {std::begin(kDataFiles), std::end(kDataFiles)}};
  return OnlyListed(d + "\\Content", "", content) && OnlyListed(d + "\\Data", "", dataFiles);
}

std::vector<BatchCommand> WholeTreeCommands(const std::string& d, const std::string& desk) {
  const std::string deltree = rt::WindowsDir(MAX_PATH) + "\\COMMAND\\DELTREE.EXE";
  return {
      {"rmdir /s /q", d + "\\Content"},       {"Erase", d + "\\Data\\VelmorDat.tbo"},
      {"Erase", d + "\\Data\\VelmorEC.tbo"},  {"Erase", d + "\\Data\\VelmorI.tbo"},
      {"Erase", d + "\\Data\\VelmorSrt.tbo"}, {"rmdir /q", d + "\\Data"},
      {"Erase", d + "\\Velmor.exe"},          {"rmdir", d},
      {"cd", desk},                           {"rmdir /s /q", d + "\\Content"},
      {"rmdir /q", d + "\\Data"},             {"Erase", d + "\\Velmor.exe"},
      {"rmdir", d},                           {"/y", d + "\\Content", deltree},
      {"/y", d + "\\Data", deltree},          {"del", d + "\\Velmor.exe"},
      {"rmdir", d},                           {"Erase", desk + "\\uninst.bat"},
  };
}

std::vector<std::string> InstalledFiles(const std::string& d, const InstalledContent& content) {
  std::vector<std::string> out;
  for (const std::string& f : content.files)
    if (rt::FileExists(d + "\\Content\\" + f)) out.push_back(d + "\\Content\\" + f);
  for (const char* name : kDataFiles)
    if (rt::FileExists(d + "\\Data\\" + name) && Removable(d, d, d + "\\Data\\" + name))
      out.push_back(d + "\\Data\\" + name);
  if (rt::FileExists(d + "\\Velmor.exe")) out.push_back(d + "\\Velmor.exe");
  return out;
}

RecordedInstallation ReadRecordedInstallation(const std::string& d) {
  RecordedInstallation recorded;
  for (const std::string& line : ReadInstallRecord(d + "\\" + InstallRecordName)) {
    if (!StaysBelow(line) || !Removable(d, d, d + "\\" + line)) continue;
    std::vector<std::string>& names = line.back() == '\\' ? recorded.folders : recorded.files;
    if (!Holds(names, line)) names.push_back(line);
  }
  // A folder's folders before it: the deeper a folder, the more separators its name holds.
  std::stable_sort(recorded.folders.begin(), recorded.folders.end(), [](const std::string& a, const std::string& b) {
    auto depth = [](const std::string& name) { return std::count_if(name.begin(), name.end(), IsSeparator); };
    return depth(a) > depth(b);
  });
  return recorded;
}

std::vector<BatchCommand> RecordedCommands(const std::string& d, const std::string& desk,
                                           const RecordedInstallation& recorded) {
  std::vector<BatchCommand> pass;
  for (const std::string& f : recorded.files)
    if (rt::FileExists(d + "\\" + f)) pass.push_back({"Erase", d + "\\" + f});
  pass.push_back({"Erase", d + "\\" + InstallRecordName});
  for (const std::string& folder : recorded.folders) {
    const std::string path = d + "\\" + folder.substr(0, folder.size() - 1);
    if (rt::DirectoryExists(path)) pass.push_back({"rmdir", path});
  }
  pass.push_back({"rmdir", d});
  return TwicePass(pass, desk);
}

std::vector<BatchCommand> ListedCommands(const std::string& d, const std::string& desk,
                                         const InstalledContent& content) {
  std::vector<BatchCommand> pass;
  auto erase = [&](const std::string& file) {
    if (rt::FileExists(file) && Removable(d, d, file)) pass.push_back({"Erase", file});
  };
  for (const std::string& f : content.files) erase(d + "\\Content\\" + f);
  for (auto it = content.folders.rbegin(); it != content.folders.rend(); ++it) {
    const std::string folder = d + "\\Content\\" + it->substr(0, it->size() - 1);
    if (rt::DirectoryExists(folder)) pass.push_back({"rmdir", folder});
  }
  // A Content or Data folder that is a link is the user's: it stays, and so does what it leads to.
  if (!IsLink(d + "\\Content")) pass.push_back({"rmdir", d + "\\Content"});
  for (const char* name : kDataFiles) erase(d + "\\Data\\" + name);
  if (!IsLink(d + "\\Data")) pass.push_back({"rmdir", d + "\\Data"});
  erase(d + "\\Velmor.exe");
  pass.push_back({"rmdir", d});
  return TwicePass(pass, desk);
}

UninstallPlan PlanUninstall(const std::string& d, const std::string& desk) {
  UninstallPlan plan;
  plan.commands = {WaitForTheProgramsToEnd()};
  if (rt::FileExists(d + "\\" + InstallRecordName)) {
    const RecordedInstallation recorded = ReadRecordedInstallation(d);
    const std::vector<BatchCommand> removal = RecordedCommands(d, desk, recorded);
    plan.commands.insert(plan.commands.end(), removal.begin(), removal.end());
    for (const std::string& f : recorded.files)
      if (rt::FileExists(d + "\\" + f)) plan.files.push_back(d + "\\" + f);
    return plan;
  }
  const InstalledContent content = ReadInstalledContent(d);
  const std::vector<BatchCommand> removal =
      HoldsOnlyInstalled(d, content) ? WholeTreeCommands(d, desk) : ListedCommands(d, desk, content);
  plan.commands.insert(plan.commands.end(), removal.begin(), removal.end());
  plan.files = InstalledFiles(d, content);
  return plan;
}

bool ConsoleName(const std::string& path, std::string& out) { return ConsoleNameW(rt::Widen(path), out); }

std::vector<std::string> BatchFileLines(const std::vector<BatchCommand>& commands) {
  std::vector<std::string> lines;
  // A path in double quotes, as the console's code page spells it; false when it cannot be.
  auto quoted = [](const std::string& path, std::string& out) {
    std::string name;
    if (path.find_first_of("\"\r\n") != std::string::npos || !ConsoleName(path, name)) return false;
    out = "\"" + DoublePercent(name) + "\"";
    return true;
  };
  for (const BatchCommand& c : commands) {
    std::string line, part;
    if (!c.program.empty()) {
      if (!FullyNamed(c.program) || !quoted(c.program, part)) return {};
      line = part + " ";
    }
    line += c.command;
    if (!c.path.empty()) {
      if (!quoted(c.path, part)) return {};
      line += " " + part;
    }
    lines.push_back(line);
  }
  return lines;
}
