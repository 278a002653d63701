// Made-up source lists of full size: every letter group filled with headwords made from the
// letter and a counter, so a test knows what stands at every line. Texts hold a line break;
// every 7th entry has a subject field and every 50th English (500th Greek) entry two.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Producer.h"

SourceLists SyntheticSources();

// The values the synthetic lists give the entry at `line` (1-based) of a section.
std::string SyntheticHeadword(bool greek, int32_t line);
std::vector<std::string> SyntheticCodes(bool greek, int32_t line);
std::string SyntheticText(bool greek, int32_t line);
// Row 1..236 of the synthetic abbreviation table: rows 1-150 are subject fields "f001".."f150".
std::string SyntheticAbbreviationCode(int32_t row);
constexpr int32_t SyntheticSubjectFields = 150;
