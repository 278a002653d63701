// What the benchmarks on a disc share: the median of their timings, the command line
// DISC-FOLDER [ROUNDS ...], and the built-in index loaded without the user's files.
#pragma once
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "MainData.h"
#include "WendleLib.h"

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Sets AppDir to the disc folder and `rounds` from the second argument when there is one; false,
// after the usage line, without a folder.
inline bool ReadDiscArguments(int argc, char** argv, const char* usage, int& rounds) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s\n", usage);
    return false;
  }
  AppDir = std::string(argv[1]) + "\\";
  if (argc > 2) rounds = std::max(1, std::atoi(argv[2]));
  return true;
}

inline void LoadBuiltInIndexes(SupplementList& supplements) {
  EnglishCustomIndex.clear();
  GreekCustomIndex.clear();
  LoadIndexes(supplements);
}
