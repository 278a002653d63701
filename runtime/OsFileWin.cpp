#include <windows.h>

#include "OsFile.h"
#include "Win32Text.h"

namespace rt {
namespace {
HANDLE H(intptr_t h) { return reinterpret_cast<HANDLE>(h); }
}  // namespace

OsFile::OsFile(const std::string& path, OpenMode mode) : path_(path) {
  DWORD access = GENERIC_READ, disposition = OPEN_EXISTING;
  if (mode == OpenMode::Rewrite) access = GENERIC_WRITE, disposition = CREATE_ALWAYS;
  if (mode == OpenMode::Append) access = GENERIC_WRITE, disposition = OPEN_EXISTING;
  HANDLE h = CreateFileW(Widen(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw IoError("cannot open file", path);
  handle_ = reinterpret_cast<intptr_t>(h);
  if (mode == OpenMode::Append && SetFilePointer(h, 0, nullptr, FILE_END) == INVALID_SET_FILE_POINTER &&
      GetLastError() != NO_ERROR) {
    CloseHandle(h);
    handle_ = kNone;
    throw IoError("cannot seek", path);
  }
}

void OsFile::Release() noexcept {
  if (IsOpen()) CloseHandle(H(handle_));
  handle_ = kNone;
}

size_t OsFile::Read(void* buffer, size_t n) {
  if (!IsOpen()) throw IoError("file not open", path_);
  DWORD got = 0;
  if (!ReadFile(H(handle_), buffer, static_cast<DWORD>(n), &got, nullptr))  // FALSE on an I/O error
    throw IoError("read error", path_);
  return got;
}

void OsFile::Write(const void* data, size_t n) {
  if (!IsOpen()) throw IoError("file not open", path_);
  DWORD put = 0;
  if (!WriteFile(H(handle_), data, static_cast<DWORD>(n), &put, nullptr) || put != n)
    throw IoError("write error", path_);
}

void OsFile::Seek(int64_t pos) {
  if (!IsOpen()) throw IoError("file not open", path_);
  LARGE_INTEGER to;
  to.QuadPart = pos;
  if (pos < 0 || !SetFilePointerEx(H(handle_), to, nullptr, FILE_BEGIN)) throw IoError("seek error", path_);
}

int64_t OsFile::Size() {
  if (!IsOpen()) throw IoError("file not open", path_);
  LARGE_INTEGER size;
  if (!GetFileSizeEx(H(handle_), &size)) throw IoError("cannot get the size", path_);
  return size.QuadPart;
}

void OsFile::Sync() {
  if (!IsOpen()) throw IoError("file not open", path_);
  if (!FlushFileBuffers(H(handle_))) throw IoError("cannot flush to the disk", path_);
}

void OsFile::Close() {
  if (!IsOpen()) return;
  const BOOL ok = CloseHandle(H(handle_));
  handle_ = kNone;
  if (!ok) throw IoError("close error", path_);
}

}  // namespace rt
