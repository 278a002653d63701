// Test fixtures for the setup tests: a sample disc in a scratch folder, shortcuts read back,
// folder trees listed.
#pragma once
#include <string>
#include <vector>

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
