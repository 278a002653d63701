// The entry display's plain routines: reading and composing an entry's text, the test that shows
// the first list item at once, the arrow and page keys of the search box, the double-click word
// pick, and the back and forward history lists.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "MainData.h"

// The heading of a user's supplement under a built-in text.
inline constexpr char SupplementHeading[] = "Συμπλήρωση δική σας:";

// What the display of one entry reads: its text's block (1-based offset, length) in File, and
// the block of a supplement in SupplementFile (none when that is empty).
struct EntryTextSource {
  std::string File;            // DataFileName for a built-in text, else a user text file
  int32_t Offset = 0;
  int32_t Length = 0;
  std::string CategoryPrefix;  // a user text's category, written in front of it
  std::string SupplementFile;
  Supplement Supplemented;
};

// Reads the block of the source's file and composes the shown text: the built-in scheme when
// File is exactly DataFileName, else a user text with the category prefix in front; then the
// supplement under its heading. Empty when the main file cannot be read; a supplement that
// cannot be opened is left out with its heading. A block longer than the length field could
// give is not read; one past the end of the file gives the bytes the file holds.
std::string ReadEntryText(const EntryTextSource& source);

// True when the typed text names the stored key exactly: English trimmed and lower-cased on both
// sides; Greek through the search key and the folding on the typed side, the folding on the key,
// final sigma and sigma, and the upsilons with and without dialytika, compared as one letter.
bool TypedTextMatchesKey(const std::string& typed, const std::string& storedKey, Language language);

// The search box's keys for the list: Down 40, Up 38, Page Up 33, Page Down 34. The new
// selection, or -1 when the key does nothing (another key, or its condition fails).
int32_t ListKeySelection(uint16_t key, int32_t selection, int32_t count, int32_t page);

// The word a double-click on the entry text looks up: the selection without its leading
// non-letters, up to the first non-letter (letters: Greek and Latin letters and the hyphen).
std::string PickWord(const std::string& selection);

// One history list, newest first: the back list holds at most `limit` items (0 = no limit).
struct HistoryItem {
  std::string Caption;  // the entry's list text
  int32_t Tag = 0;      // its index position when it was shown
};

class History {
 public:
  explicit History(size_t limit = 0) : limit_(limit) {}
  const std::vector<HistoryItem>& Items() const { return items_; }
  bool Empty() const { return items_.empty(); }
  const HistoryItem& Front() const { return items_.front(); }

  // Removes the first item with this tag, if any; true when one was removed.
  bool RemoveTag(int32_t tag);
  // Removes item i (0 = newest).
  void RemoveAt(size_t i);
  // Puts an item in front; the oldest beyond the limit falls out.
  void PushFront(const HistoryItem& item);
  // The display's record of the entry left: the same position stands once, in front.
  void Record(const HistoryItem& item);
  void Clear() { items_.clear(); }
  // The position of the first item equal to this one (caption and tag), or -1.
  int32_t Find(const HistoryItem& item) const;

 private:
  size_t limit_;
  std::vector<HistoryItem> items_;
};

// The back list holds 15 items.
constexpr size_t BackHistoryLimit = 15;
