// Files and folders by name, as the platform gives them. Paths are cp1253 strings in Windows
// form. These report failure by their result, as the Windows calls they stand for do.
#pragma once
#include <cstdint>
#include <string>

namespace rt {

constexpr uint32_t kAttrReadOnly = 0x01;
constexpr uint32_t kAttrDirectory = 0x10;
constexpr uint32_t kAttrArchive = 0x20;
constexpr uint32_t kNoAttributes = 0xFFFFFFFFu;  // what GetAttributes gives for a missing path

bool FileExists(const std::string& path);       // an existing file, not a folder
bool DirectoryExists(const std::string& path);  // an existing folder
bool CreateDir(const std::string& path);        // one level: the parent must exist
bool ForceDirectories(const std::string& path); // with every missing parent; true when it exists after
bool CopyNewFile(const std::string& from, const std::string& to);  // fails when `to` exists
bool RemoveFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);   // fails when `to` exists
// Moves `from` onto `to`, replacing `to` when it exists, in one step that either happens whole or
// not at all (MoveFileEx with replacement and write-through; rename).
bool ReplaceFileWith(const std::string& from, const std::string& to);
uint32_t GetAttributes(const std::string& path);
bool SetAttributes(const std::string& path, uint32_t attributes);
std::string CurrentDir();                       // without a trailing separator, but for a root
bool SetCurrentDir(const std::string& path);
// The Windows folder as GetWindowsDirectory reports it into a buffer of `capacity` characters;
// empty when it fails or does not fit.
std::string WindowsDir(unsigned capacity);

}  // namespace rt
