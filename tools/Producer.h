// The producer of the built-in data files: from source lists (headword, subject-field codes and
// entry text per entry; the abbreviation table) it writes the index, the entry texts, the
// multi-category table and the abbreviation table, laid out so that every letter group starts
// where the dictionary's letter tables say. Input that cannot fit is refused with a message that
// names the entry; then nothing is written.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

// All text here is code page 1253.
struct SourceEntry {
  std::string Headword;
  std::vector<std::string> Codes;  // subject fields; two or more make the entry "MULTI"
  std::string Text;                // line breaks as CR LF
  std::string Where;               // "file:line", for messages
};

struct SourceAbbreviation {
  std::string Code;
  bool SubjectField = false;
  std::string Description;
  std::string Where;
};

struct SourceLists {
  std::vector<SourceEntry> English;
  std::vector<SourceEntry> Greek;
  std::vector<SourceAbbreviation> Abbreviations;
};

class ProduceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Source list files are UTF-8 text, one record a line; empty lines and lines that begin with
// "#" are passed over.
//   entries:       headword TAB codes (blank-separated, may be empty) TAB text
//                  (in the text, "\n" is a line break and "\\" a backslash)
//   abbreviations: code TAB "S" for a subject field or "-" TAB description
// A character outside code page 1253 is refused.
std::vector<SourceEntry> ReadEntryList(const std::string& path);
std::vector<SourceAbbreviation> ReadAbbreviationList(const std::string& path);

// The four files' bytes, as they go to disc.
struct DataFiles {
  std::string Index;          // VelmorI.tbo
  std::string Texts;          // VelmorDat.tbo
  std::string Categories;     // VelmorEC.tbo
  std::string Abbreviations;  // VelmorSrt.tbo
};

// Checks everything and lays the files out; throws ProduceError at the first entry that does not fit.
DataFiles BuildDataFiles(const SourceLists& sources);

// Writes the four files into the folder (created when missing): all of them or, on a failure,
// none (the old files stay). Throws ProduceError.
void WriteDataFiles(const DataFiles& files, const std::string& dataDir);

// The file names inside the data folder.
inline constexpr char IndexFile[] = "VelmorI.tbo";
inline constexpr char TextsFile[] = "VelmorDat.tbo";
inline constexpr char CategoriesFile[] = "VelmorEC.tbo";
inline constexpr char AbbreviationsFile[] = "VelmorSrt.tbo";
