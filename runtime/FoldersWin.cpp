#include <windows.h>

#include <vector>

#include "Folders.h"
#include "Win32Text.h"

namespace rt {

bool FileExists(const std::string& path) {
  const DWORD a = GetFileAttributesW(Widen(path).c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
  const DWORD a = GetFileAttributesW(Widen(path).c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool CreateDir(const std::string& path) { return CreateDirectoryW(Widen(path).c_str(), nullptr) != 0; }

bool CopyNewFile(const std::string& from, const std::string& to) {
  return CopyFileW(Widen(from).c_str(), Widen(to).c_str(), TRUE) != 0;
}

bool RemoveFile(const std::string& path) { return DeleteFileW(Widen(path).c_str()) != 0; }

bool RenameFile(const std::string& from, const std::string& to) {
  return MoveFileW(Widen(from).c_str(), Widen(to).c_str()) != 0;
}

bool ReplaceFileWith(const std::string& from, const std::string& to) {
  return MoveFileExW(Widen(from).c_str(), Widen(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

uint32_t GetAttributes(const std::string& path) { return GetFileAttributesW(Widen(path).c_str()); }

bool SetAttributes(const std::string& path, uint32_t attributes) {
  return SetFileAttributesW(Widen(path).c_str(), attributes) != 0;
}

std::string CurrentDir() {
  const DWORD n = GetCurrentDirectoryW(0, nullptr);  // the size with the NUL; 0 on failure
  if (n == 0) return {};
  std::vector<wchar_t> buffer(n + 1);
  const DWORD got = GetCurrentDirectoryW(n + 1, buffer.data());
  return got == 0 || got > n ? std::string() : Narrow(buffer.data(), static_cast<int>(got));
}

bool SetCurrentDir(const std::string& path) { return SetCurrentDirectoryW(Widen(path).c_str()) != 0; }

std::string WindowsDir(unsigned capacity) {
  std::vector<wchar_t> buffer(capacity + 1);
  const UINT got = GetWindowsDirectoryW(buffer.data(), capacity);  // 0 on failure, > capacity when too small
  if (got == 0 || got >= capacity) return {};
  return Narrow(buffer.data(), static_cast<int>(got));
}

}  // namespace rt
