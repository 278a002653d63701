// The full-text search's plain routines: every entry text of an index searched for a whole word
// or phrase. The main window reads the files and lists the hits.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "ListScans.h"
#include "MainData.h"

// At most this many hits over both indexes of one search.
inline constexpr size_t FullTextHitLimit = 32000;
// Of a text or supplement only the first bytes are tested.
inline constexpr int32_t FullTextBlockLimit = 12500;

// The query, and every text, as the search compares them, by the query's language: Greek through
// FoldGreek (trimmed, capitals and accents folded), final sigma and sigma then one letter
// (cp1253::SameLetter); English with A-Z lower-cased, nothing else changed (trailing blanks kept).
std::string FoldForFullText(std::string_view text, Language language);

// The built-in texts file made ready for one search: unscrambled by file position and folded as
// the query is, whole. Folding a text whole gives the same hits as folding it trimmed: a folded
// query neither begins nor ends with a blank.
std::string PrepareBuiltinTexts(std::string file, Language language);

// The leading bytes of the built-in texts file that scans of these indexes can read: up to the end
// of the furthest block of a built-in or supplemented record (its length cut to FullTextBlockLimit).
// Whatever a damaged or overlong file holds past there is never tested, so it need not be read.
int64_t BuiltinTextsNeeded(const Index& english, const Index& greek);

// The texts one scan reads, each file whole: the built-in texts as PrepareBuiltinTexts made them,
// and the user text file of the index's language as stored, or none when it is not open.
struct FullTextFiles {
  std::string_view Builtin;
  const std::string* User = nullptr;
};

// Scans the index from position 1 to its end while `hits` holds fewer than FullTextHitLimit items,
// listing every record whose text holds the folded query as a whole word: 'L' its built-in text,
// 'A' its built-in text or its supplement, 'C' its user text (none without a user file). User
// texts and supplements are tested with one blank after them. A block reaching past the end of its
// file gives the bytes the file holds. False when a record's text cannot be had (an offset before
// the start of its file, a supplement the list does not hold): the scan ends at that record and
// the hits listed before it stay.
bool SearchTexts(const Index& index, const FullTextFiles& files, const SupplementList& supplements,
                 const std::string& foldedQuery, Language language, EntryListing& hits);
