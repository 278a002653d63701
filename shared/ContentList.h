// The content list "Content\fil.tbo" of the disc: one entry a line, in code page 1253. An empty
// line is skipped; a line ending in "\" names a folder below Content by its whole path there and
// becomes the prefix of the file lines after it (replaced by the next folder line, never
// appended to); any other line names a file relative to that prefix. Lines are used exactly as
// they stand.
#pragma once
#include <functional>
#include <string>

// Reads the list at path in order, handing each folder line to `folder` and each file, with its
// prefix, to `file`. Throws rt::IoError when the list cannot be read; what was handed on stays.
void ReadContentList(const std::string& path, const std::function<void(const std::string&)>& folder,
                     const std::function<void(const std::string&)>& file);
