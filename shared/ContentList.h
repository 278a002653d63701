// The content list "Content\fil.tbo" of the disc: one entry a line, in code page 1253. An empty
// line is skipped; a line ending in "\" names a folder below Content by its whole path there and
// becomes the prefix of the file lines after it (replaced by the next folder line, never
// appended to); any other line names a file relative to that prefix. Lines are used exactly as
// they stand.
//
// The install record InstallRecordName in an installed folder: what the installations into that
// folder wrote there, in the order they wrote it, one path relative to the folder a line (code
// page 1253, CR LF each); a folder that an installation created ends in "\". Each line is a whole
// path, never a prefix. An installation that writes nothing leaves the record as it was.
#pragma once
#include <functional>
#include <string>
#include <vector>

// Reads the list at path in order, handing each folder line to `folder` and each file, with its
// prefix, to `file`. Throws rt::IoError when the list cannot be read; what was handed on stays.
void ReadContentList(const std::string& path, const std::function<void(const std::string&)>& folder,
                     const std::function<void(const std::string&)>& file);

extern const char InstallRecordName[];

// Adds the lines at the end of folder's install record, which is created when there is none.
// Throws rt::IoError when it cannot be written.
void AppendInstallRecord(const std::string& folder, const std::vector<std::string>& lines);

// The lines of the install record at path, in order, empty ones skipped. Throws rt::IoError when
// it cannot be read.
std::vector<std::string> ReadInstallRecord(const std::string& path);
