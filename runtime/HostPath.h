// Windows paths on a POSIX host: backslashes (and slashes) separate components, a drive letter
// names the file system's root, and each component matches an existing name without regard to
// case, as on Windows. The program's cp1253 names become UTF-8 file names.
#pragma once
#include <string>

namespace rt {

// The host path of a Windows path. Components that exist are spelt as on disk; the first one
// that does not, and all after it, are kept as given (so a file can be created there).
std::string HostPath(const std::string& windowsPath);

}  // namespace rt
