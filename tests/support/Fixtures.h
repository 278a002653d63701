// Test fixtures for the setup tests: a sample disc in a scratch folder, shortcuts read back,
// folder trees listed.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Scratch.h"

// Writes a disc below dir: Velmor.exe (read-only), Data\ with the four built-in files,
// Content\fil.tbo with the given lines (CR LF each) and the given content files (relative to
// Content\, each holding its own name). An empty list writes no fil.tbo.
void MakeFixtureDisc(const std::string& dir, const std::vector<std::string>& contentList,
                     const std::vector<std::string>& contentFiles);

struct ShortcutInfo {
  std::string path, arguments, workingDir, description;
};
// The shortcut as the shell resolves it.
ShortcutInfo ReadShortcut(const std::string& file);

// Every file and folder below dir, relative, folders with a trailing "\", sorted.
std::vector<std::string> ListTree(const std::string& dir);

// A file of the build tree, named by its host path, as Wine's drive Z: shows it.
std::string BuildFile(const char* hostPath);

// A scratch folder on drive C:, the desktop's drive: the batch file's "cd" to the desktop does
// not change the drive, so only there can its later "rmdir" of the installation folder succeed.
class ScratchOnC {
 public:
  explicit ScratchOnC(const std::string& name);
  ~ScratchOnC();
  std::string Path(const std::string& rel) const { return s_->Path(rel); }

 private:
  std::unique_ptr<Scratch> s_;
};
