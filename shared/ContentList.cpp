#include "ContentList.h"

#include "Files.h"
#include "Folders.h"

const char InstallRecordName[] = "Installed.tbo";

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

void AppendInstallRecord(const std::string& folder, const std::vector<std::string>& lines) {
  const std::string path = folder + "\\" + InstallRecordName;
  rt::TextFile record = rt::FileExists(path) ? rt::TextFile::Append(path) : rt::TextFile::Rewrite(path);
  for (const std::string& line : lines) record.WriteLine(line);
  record.Close();
}

std::vector<std::string> ReadInstallRecord(const std::string& path) {
  std::vector<std::string> lines;
  rt::TextFile record = rt::TextFile::OpenRead(path);
  while (!record.Eof()) {
    std::string line = record.ReadLine();
    if (!line.empty()) lines.push_back(std::move(line));
  }
  record.Close();
  return lines;
}
