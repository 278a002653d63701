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

// Files of the user's around an installation folder, each read-only and holding its own name:
// beside it (in its parent, and below a sibling folder with the installation's own folder names),
// above it (in its parent's parent) and on the desktop (in a Content and a Data folder there), and
// an empty folder beside it. An uninstall must leave every one as it was.
class Canaries {
 public:
  explicit Canaries(const std::string& installation);
  ~Canaries();
  Canaries(const Canaries&) = delete;
  Canaries& operator=(const Canaries&) = delete;
  // What is no longer as it was written: a file changed, gone or writable, the empty folder gone.
  std::vector<std::string> Damaged() const;

 private:
  std::vector<std::string> files_;
  std::string emptyFolder_;
  std::vector<std::string> desktopFolders_;  // removed again afterwards
};

// A symbolic link to a folder while this lives, made through the system, or under Wine, whose
// CreateSymbolicLinkW makes nothing, as a link of the host's file system, which Wine shows as a
// folder with the reparse-point attribute. Made() tells whether it is there.
class FolderLink {
 public:
  FolderLink(const std::string& link, const std::string& target);
  ~FolderLink();
  FolderLink(const FolderLink&) = delete;
  FolderLink& operator=(const FolderLink&) = delete;
  bool Made() const;

 private:
  std::string link_;
};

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
