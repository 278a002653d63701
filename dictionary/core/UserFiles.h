// The writers of the user's files: a new entry, a changed entry, a supplement, a deletion. Each
// rewrites the index file and the text file of one language into the temporary files, then puts
// the new pair in place so that at every moment the pair on disk is a matching one, old or new:
// the temporary files are written whole and made lasting, a marker file then records that they
// are complete, the replacing moves follow, and the marker goes last. A replacement that was
// interrupted is finished from the marker before the files are next read or written.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Files.h"
#include "MainData.h"

namespace userfiles {

enum class Outcome {
  Stored,     // the files hold the change
  Unchanged,  // there was nothing to store
  Full,       // the language holds no more entries, or its next number would pass 65535
  TooLong,    // a headword or a text longer than an entry can carry
  Damaged,    // the old files cannot be read as their format says, or hold lines the index load
              // never reaches; both kept as they are
  Failed,     // an I/O error or a failed move; the old files kept as they are
};

// The longest text an entry may have: what the entry display reads of one text.
constexpr size_t MaxTextLength = 31000;
constexpr size_t HeadwordColumns = 80;
inline constexpr char MarkerFileName[] = "tempmove.tbo";

struct Pair {
  std::string Index, Data;
};

struct UserPaths {
  Pair English, Greek;
  std::string TempIndex, TempData;
  std::string Marker;  // beside the temporary files
  const Pair& Of(Language language) const { return language == Language::Greek ? Greek : English; }
};
// The paths of the shared variables; the marker lies in the folder of TempIndexFile.
UserPaths CurrentPaths();
// Sets the six shared paths to `folder` (which ends with its separator) and their file names.
void SetUserFilePaths(const std::string& folder);

// Every file operation of the writers and of the finishing of a replacement passes through here.
// Operation() runs first each time; a test overrides it to fail or stop at a chosen operation.
class FileLayer {
 public:
  virtual ~FileLayer() = default;
  virtual void Operation() {}

  bool Exists(const std::string& path);
  rt::TextFile OpenRead(const std::string& path);
  rt::TextFile Rewrite(const std::string& path);
  bool Eof(rt::TextFile& f);
  std::string ReadLine(rt::TextFile& f);
  std::string ReadChars(rt::TextFile& f, size_t n);
  void Write(rt::TextFile& f, std::string_view text);
  void WriteLine(rt::TextFile& f, std::string_view text);
  void Sync(rt::TextFile& f);
  void Close(rt::TextFile& f);
  bool Remove(const std::string& path);
  // A test overrides this too, to refuse the moves onto one file.
  virtual bool Replace(const std::string& from, const std::string& to);
};
FileLayer& RealFiles();

// Finishes a replacement that a marker shows to be complete, or drops the marker of one that
// never reached it. True when no replacement is pending afterwards.
bool FinishReplacement(const UserPaths& paths, FileLayer& files = RealFiles());

// The text file that belongs with the index file of `language` as it stands on disk: the
// temporary text file while a replacement of this language, complete by its marker, has moved
// the index but not yet the texts; else the language's own text file.
std::string TextFileOf(const UserPaths& paths, Language language, FileLayer& files = RealFiles());

// A user entry as the editor gives it; Code is the subject-field code or empty.
struct NewEntry {
  std::string Headword, Text, Code;
};

// Each change is given `index`, the language's index as loaded from the files. Besides lines that
// do not read as their format says, a file is damaged where the load would leave lines out and a
// rewrite would then lose or hide more: a line whose anchor is below the anchor of the line
// before it, or a number that no built-in record of `index` carries after the one before.

// A new user entry in the files of `language`, placed by its key among the records of `index`.
Outcome InsertEntry(const UserPaths& paths, Language language, const std::vector<IndexRecord>& index,
                    const NewEntry& entry, FileLayer& files = RealFiles());
// The user entry `number` replaced by `entry` in one rewrite: it gets the number and the place
// that a deletion followed by an insertion would give it.
Outcome ChangeEntry(const UserPaths& paths, Language language, const std::vector<IndexRecord>& index,
                    uint16_t number, const NewEntry& entry, FileLayer& files = RealFiles());
// The supplement of built-in entry `number` of origin 'A' (replaced, or dropped when `text` is
// empty) or 'L' (created, also empty).
Outcome SaveSupplement(const UserPaths& paths, Language language, const std::vector<IndexRecord>& index,
                       uint16_t number, char origin, const std::string& text, FileLayer& files = RealFiles());
// The user entry `number` removed with its text.
Outcome DeleteEntry(const UserPaths& paths, Language language, const std::vector<IndexRecord>& index,
                    uint16_t number, FileLayer& files = RealFiles());

// A text as the files can hold it: control characters other than line breaks become blanks.
std::string StorableText(std::string_view text);

}  // namespace userfiles
