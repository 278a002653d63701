// load_bench DISC-FOLDER [ROUNDS]: the time of the dictionary's three loads (abbreviations,
// index, categories) on a disc's Data folder, against the floor of a bare pass that reads the
// same files line by line and unscrambles their lines without storing anything; and the memory
// of the two index arrays. Prints figures; judges nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

#include "BenchSupport.h"
#include "Files.h"
#include "MainData.h"
#include "WendleLib.h"

namespace {

using Clock = std::chrono::steady_clock;

size_t Floor() {
  size_t bytes = 0;
  {
    rt::TextFile f = rt::TextFile::OpenRead(AppDir + AbbreviationFileName);
    while (!f.Eof()) bytes += f.ReadLine().size();
  }
  {
    rt::TextFile f = rt::TextFile::OpenRead(AppDir + IndexFileName);
    std::string raw, plain;
    for (int32_t k = 1; !f.Eof(); ++k) {
      f.ReadLineInto(raw);
      UnscrambleLineInto(k > EnglishEntryCount ? k - EnglishEntryCount : k, raw, plain);
      bytes += plain.size();
    }
  }
  {
    rt::TextFile f = rt::TextFile::OpenRead(AppDir + CategoryFileName);
    while (!f.Eof()) {
      const std::string line = f.ReadLine();
      if (line.size() > 6) bytes += UnscrambleLine(std::atoi(line.substr(0, 5).c_str()), line.substr(6)).size();
    }
  }
  return bytes;
}

size_t Load(SupplementList& supplements) {
  LoadAbbreviations();
  LoadIndexes(supplements);
  LoadCategories();
  size_t n = 0;
  while (n + 1 < EnglishIndex.size() && EnglishIndex[n + 1].Number != 0) ++n;
  return n;
}

double PeakMiB() {
#ifdef _WIN32
  PROCESS_MEMORY_COUNTERS c{};
  GetProcessMemoryInfo(GetCurrentProcess(), &c, sizeof c);
  return static_cast<double>(c.PeakWorkingSetSize) / 1048576.0;
#else
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 15;
  if (!ReadDiscArguments(argc, argv, "load_bench DISC-FOLDER [ROUNDS]", rounds)) return 2;
  EnglishCustomIndex.clear();
  GreekCustomIndex.clear();
  const double before = PeakMiB();
  std::vector<double> floor, load;
  size_t records = 0, bytes = 0;
  for (int i = 0; i < rounds; ++i) {
    auto t0 = Clock::now();
    bytes = Floor();
    auto t1 = Clock::now();
    SupplementList supplements;
    records = Load(supplements);
    auto t2 = Clock::now();
    floor.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    load.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
  }
  const double arrays = 2.0 * IndexSlots * sizeof(IndexRecord) / 1048576.0;
  std::printf("disc: %s (%zu English records, %zu bytes of plain lines)\n", argv[1], records, bytes);
  std::printf("floor (read and unscramble the three files): median %.1f ms, best %.1f ms\n", Median(floor),
              *std::min_element(floor.begin(), floor.end()));
  std::printf("load (abbreviations, index, categories):    median %.1f ms, best %.1f ms\n", Median(load),
              *std::min_element(load.begin(), load.end()));
  std::printf("load / floor: %.2f\n", Median(load) / Median(floor));
  std::printf("index arrays: 2 x %d records of %zu bytes = %.1f MiB, kept across loads\n", IndexSlots,
              sizeof(IndexRecord), arrays);
  std::printf("peak memory: %.1f MiB at start, %.1f MiB after %d loads\n", before, PeakMiB(), rounds);
  return 0;
}
