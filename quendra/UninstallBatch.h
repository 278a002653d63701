// What the uninstall batch file removes and how it names it. The installation folder d and the
// desktop folder desk are cp1253 paths without a trailing "\".
//
// An installation with an install record (ContentList.h) loses exactly what the record names: the
// files, the record itself, then the folders the installations created once they are empty
// (RecordedCommands). An older one, without a record, is removed by what its content list names:
// when d\Content and d\Data hold nothing but that, the whole tree goes (WholeTreeCommands);
// otherwise the user keeps files of their own there, and only the installed files go and then the
// folders that are left empty (ListedCommands). Every path is written in the console's code page,
// where the command interpreter reads it; a path that code page cannot name is written by its
// short name.
#pragma once
#include <string>
#include <utility>
#include <vector>

// The installation folder for AppDir: AppDir without its last character, made absolute as
// Windows resolves it against the current folder (".\" gives the current folder itself; a drive
// root "E:\" stays "E:"), so that the batch file, which runs on the desktop, names the folder the
// uninstall was started for. Empty when AppDir has fewer than two characters, or when the folder
// cannot be resolved or named in code page 1253.
std::string InstallationFolder(const std::string& appDir);

// One line of the batch file: a command and the path it names, in double quotes; a command
// without a path stands alone. A line that starts a program names it first, by its full path in
// double quotes, and the command text holds its arguments: a program named alone would be
// looked for in the working folder first, where a batch file of the user's of that name would
// take the batch file over. The interpreter's own commands (cd, rmdir, Erase, del) are never
// looked for.
struct BatchCommand {
  BatchCommand(std::string command, std::string path = {}, std::string program = {})
      : command(std::move(command)), path(std::move(path)), program(std::move(program)) {}
  std::string command;
  std::string path;
  std::string program;
  bool operator==(const BatchCommand& o) const {
    return command == o.command && path == o.path && program == o.program;
  }
};

// What the installation put below d\Content: the content list of the installed copy,
// d\Content\fil.tbo, read by the installation's rules (empty lines skipped, a line ending in "\"
// a folder and the prefix of the file lines after it), and the list itself. Without the list
// nothing but the folder was installed there. Entries that the batch file must not name are left
// out: an absolute one, one naming a drive, one that climbs out of the folder (by "..", with
// either separator, as Windows resolves it), and one reached through a link. Throws rt::IoError
// when the list cannot be read.
struct InstalledContent {
  std::vector<std::string> folders;  // relative to the Content folder, each ending in "\", in list order
  std::vector<std::string> files;    // relative to the Content folder
};
InstalledContent ReadInstalledContent(const std::string& d);

// True when every file and folder below d\Content is one of content's, and d\Data holds only
// the four built-in files; false when d\Content or d\Data is itself a link, which is the user's.
bool HoldsOnlyInstalled(const std::string& d, const InstalledContent& content);

// The eighteen commands that remove the whole installation: the content tree with all it holds.
// Their "deltree /y" is the program of the Windows 9x family, named where those systems keep it,
// in the Windows folder's COMMAND folder; where there is none, the two lines do nothing.
std::vector<BatchCommand> WholeTreeCommands(const std::string& d, const std::string& desk);

// Commands that erase each installed file that exists and then remove each installed folder
// that exists, deepest first, with rmdir, which removes only an empty folder. Like the whole-tree
// form they run once in the inherited current folder, then again from the desktop folder, and
// end by erasing the batch file.
std::vector<BatchCommand> ListedCommands(const std::string& d, const std::string& desk,
                                         const InstalledContent& content);

// The installed files that exist: the program, the four built-in files and the content files.
std::vector<std::string> InstalledFiles(const std::string& d, const InstalledContent& content);

// What the install record of d names, relative to d: the files, and the folders (each ending in
// "\") deepest first. Lines are left out as the content list's entries are, for d. Throws
// rt::IoError when the record cannot be read.
struct RecordedInstallation {
  std::vector<std::string> folders;
  std::vector<std::string> files;
};
RecordedInstallation ReadRecordedInstallation(const std::string& d);

// Commands that erase each recorded file that exists, then the record, then remove each recorded
// folder that exists and d, with rmdir, which removes only an empty folder; once in the inherited
// current folder, then again from the desktop folder, and last the batch file.
std::vector<BatchCommand> RecordedCommands(const std::string& d, const std::string& desk,
                                           const RecordedInstallation& recorded);

// Waits about two seconds, through the system's ping: the batch file starts while this program
// and the dictionary are still ending, and a program file cannot be erased while its program runs.
BatchCommand WaitForTheProgramsToEnd();

// The commands and files of one uninstall, as the folders stand now: the wait, then the recorded
// commands, or without a record the whole tree's commands or the listed ones.
struct UninstallPlan {
  std::vector<BatchCommand> commands;
  std::vector<std::string> files;  // the files it erases: their read-only bit goes before the batch runs
};
UninstallPlan PlanUninstall(const std::string& d, const std::string& desk);

// The path as the console's code page spells it: as it stands when every character has a place
// there, else by its short (8.3) name, else by its parent's form and its own name. False when
// none of these can be had.
bool ConsoleName(const std::string& path, std::string& out);

// The batch file's lines, in the console's code page: the program in double quotes and a blank
// when there is one, the command, a blank, the path in double quotes, with every '%' of a path
// written "%%", so nothing is expanded. Empty when a path holds a double quote, a CR or an LF,
// which no Windows path can, or cannot be named in the console's code page, or when a program is
// not named by its full path.
std::vector<std::string> BatchFileLines(const std::vector<BatchCommand>& commands);
