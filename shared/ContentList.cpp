#include "ContentList.h"

#include "Files.h"

void ReadContentList(const std::string& path, const std::function<void(const std::string&)>& folder,
                     const std::function<void(const std::string&)>& file) {
  rt::TextFile list = rt::TextFile::OpenRead(path);
  std::string prefix;
  while (!list.Eof()) {
    const std::string line = list.ReadLine();
    if (line.empty()) continue;
    if (line.back() == '\\') {
      prefix = line;
      folder(line);
    } else {
      file(prefix + line);
    }
  }
  list.Close();
}
