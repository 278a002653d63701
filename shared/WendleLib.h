// The programs' shared unit: the state that the dictionary, its dialogs and the setup program
// exchange, the text routines on code page 1253 strings (accent folding, search keys, whole-word
// matching, the scramblers of the dictionary files), the one-line ini file, and the folder and
// desktop-shortcut routines. Plain functions and process globals; single-threaded.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// --- shared state (one instance per process) ---------------------------------------------------
extern std::string AppDir;      // the program folder; in the dictionary always with a trailing "\"
extern std::string CustomDir;   // the folder last confirmed in the folder dialog
extern std::string IniPath;     // full path of Velmor.ini once found or created

// Entry editor parameters: one round trip per command.
extern std::string EntryEditMode;  // "INSERT" or "UPDATE"
extern std::string NewHeadword;
extern std::string NewDescription;
extern int32_t NewCategoryIndex;   // row 1..236 of the abbreviation table, 0 = none
extern std::string EditHeadword;
extern std::string EditDescription;
extern int32_t EditCategoryIndex;
extern char EditOrigin;            // 'L' built-in, 'A' built-in with a supplement, 'C' the user's own

// Paths of the user's files: the user folder joined with the fixed file names.
extern std::string EnglishCustomData;   // VelmorC.tbo
extern std::string GreekCustomData;     // VelmorHC.tbo
extern std::string EnglishCustomIndex;  // VelmorIC.tbo
extern std::string GreekCustomIndex;    // VelmorHIC.tbo
extern std::string TempDataFile;        // templex.tbo
extern std::string TempIndexFile;       // tempi.tbo

// Built-in files, relative to the program folder.
inline constexpr char DataFileName[] = "data\\VelmorDat.tbo";
inline constexpr char IndexFileName[] = "data\\VelmorI.tbo";
inline constexpr char AbbreviationFileName[] = "data\\VelmorSrt.tbo";

// The ini file: one line, the folder of the user's entries. Looked for as the Windows folder +
// "\" + IniFileName, then as IniFallbackPath; the Windows folder is asked for into a buffer of
// WindowsDirCapacity characters.
inline constexpr char IniFileName[] = "Velmor.ini";
inline constexpr char IniFallbackPath[] = "c:\\Velmor.ini";
inline constexpr unsigned WindowsDirCapacity = 100;

// --- text routines -----------------------------------------------------------------------------
// Every routine reads its text up to the end or the first NUL byte, whichever comes first.

// Trims (codes 32 and below), lower-cases A-Z, folds Greek capitals and accented vowels to plain
// lower case. Final sigma and capital upsilon with dialytika stay.
std::string FoldGreek(const std::string& text);
// The same folding written into `out` (its buffer reused), for the scans that fold text after text.
void FoldGreekInto(std::string_view text, std::string& out);
// The folding of every byte in place, without the trimming and the cut at a NUL.
void FoldGreekBytes(std::string& text);

// The search key of a Greek headword; drop = 1 drops the digits met before the first kept
// character. Latin letters, blanks, control characters and the key punctuation vanish.
std::string GreekSearchKey(const std::string& text, uint8_t drop);
// The same key written into `key` (its buffer reused), for the scans that make one per record.
void GreekSearchKeyInto(std::string_view text, uint8_t drop, std::string& key);

// The Greek search key of a text one character at a time, for the scans that compare only its
// beginning.
class GreekKeyReader {
 public:
  GreekKeyReader(std::string_view text, uint8_t drop) : text_(text), drop_(drop) {}
  // The next character of the key, or -1 after its last.
  int Next();

 private:
  std::string_view text_;
  size_t at_ = 0;
  uint8_t drop_;
  bool started_ = false;  // a character of the key has come
};

// The search key of an English headword: blanks, control characters and the key punctuation
// vanish, A-Z is lower-cased, everything else stays.
std::string EnglishSearchKey(const std::string& text, uint8_t drop);

// True when some occurrence of word in text (bytes compared exactly) is joined to no word character
// on either side.
bool ContainsWholeWord(std::string_view text, std::string_view word);

// A letter of the word-character set: A-Z, a-z, Greek letters and accented vowels.
bool IsWordChar(unsigned char c);

// --- the scramblers ----------------------------------------------------------------------------
// Index lines and category codes of the built-in files, keyed by a record number.
std::string UnscrambleLine(int32_t key, const std::string& line);
// The same written into `out` (its buffer reused), which must not be `line` itself.
void UnscrambleLineInto(int32_t key, std::string_view line, std::string& out);
std::string ScrambleLine(int32_t key, const std::string& line);  // the inverse, for the producer

// Texts of the built-in data file, keyed by the 1-based file position of their first byte.
std::string UnscrambleBlock(int32_t start, const std::string& block);
// The same written into `out` (its buffer reused).
void UnscrambleBlockInto(int32_t start, std::string_view block, std::string& out);
// A whole built-in texts file unscrambled in place, every byte by its position; a NUL byte stays
// NUL (an unscrambled byte never is one), so a block cut at its first NUL is cut at the same place.
void UnscrambleWhole(std::string& file);
std::string ScrambleBlock(int32_t start, const std::string& text);  // the inverse, for the producer

// The user's own files: direction 0 scrambles, any other value unscrambles. A scrambled text never
// holds NUL, CR or LF.
std::string ScrambleText(const std::string& text, uint8_t direction);

// --- ini file and folders ----------------------------------------------------------------------
// The first line of the ini file at `path`; empty when the file is empty. Throws rt::IoError when
// it cannot be opened or read.
std::string ReadIniLine(const std::string& path);
// Rewrites the ini file with one line (value, else the old first line, else none); creates it in
// the Windows folder, or as IniFallbackPath, when none is known. Reports nothing.
void SaveIniLine(const std::string& value);

// The current folder with one trailing "\".
std::string CurrentDirWithSlash();

// The current user's desktop folder, without a trailing "\"; empty when the shell cannot tell.
std::string GetDesktopDir();

// Writes the shortcut GetDesktopDir() + "\" + linkName. Throws when the shell-link object or its
// interfaces cannot be had; what the setting calls and the save report is not looked at.
void CreateDesktopShortcut(const std::string& target, const std::string& arguments,
                           const std::string& workingDir, const std::string& linkName);

// Deletes GetDesktopDir() + "\" + name; the outcome is not reported.
void DeleteDesktopFile(const std::string& name);
