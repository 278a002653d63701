// user_files_bench DISC-FOLDER [ROUNDS] [ENTRIES]: the time of the three changes to the user's
// files (insert, change, delete), each with the reload of the index that follows it, on a disc's
// built-in index with ENTRIES user entries per language already stored (1,000 by default, stored
// first in a folder "userbench" below the current one, or kept from an earlier run). Prints
// figures; judges nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Folders.h"
#include "MainData.h"
#include "UserFiles.h"
#include "WendleLib.h"

namespace {

using Clock = std::chrono::steady_clock;

// A headword that sorts next to the built-in record at `position`.
std::string Near(Language language, int32_t position, int i) {
  return IndexOf(language)[position].Headword.Str() + " u" + std::to_string(i);
}

int32_t Count(Language language) {
  int32_t n = 0;
  while (IndexOf(language)[n + 1].Number != 0) ++n;
  return n;
}

int UserCount(Language language) {
  int n = 0;
  for (int32_t p = 1; IndexOf(language)[p].Number != 0; ++p) n += IndexOf(language)[p].Origin == 'C';
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 15;
  if (!ReadDiscArguments(argc, argv, "user_files_bench DISC-FOLDER [ROUNDS] [ENTRIES]", rounds)) return 2;
  const int entries = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1000;
  const std::string folder = rt::CurrentDir() + "\\userbench";
  rt::ForceDirectories(folder);
  userfiles::SetUserFilePaths(folder + "\\");
  const userfiles::UserPaths paths = userfiles::CurrentPaths();
  const std::string text(400, 't');
  SupplementList supplements;
  LoadIndexes(supplements);
  // The entries an earlier run stored are used again when they are as many as asked for.
  const bool stored = UserCount(Language::English) == entries && UserCount(Language::Greek) == entries;
  if (!stored) {
    for (const std::string* p : {&EnglishCustomIndex, &EnglishCustomData, &GreekCustomIndex, &GreekCustomData})
      rt::RemoveFile(*p);
    supplements.clear();
    LoadIndexes(supplements);
  }
  const int32_t builtIn[2] = {Count(Language::English) - UserCount(Language::English),
                              Count(Language::Greek) - UserCount(Language::Greek)};
  if (builtIn[0] <= 0 || builtIn[1] <= 0) {
    std::fprintf(stderr, "user_files_bench: no built-in index in %s\n", argv[1]);
    return 1;
  }
  // The stored entries, spread over the languages' indexes; a reload after each.
  const auto fill0 = Clock::now();
  for (int i = 0; i < entries && !stored; ++i)
    for (Language l : {Language::English, Language::Greek}) {
      const int32_t at = 1 + static_cast<int32_t>((static_cast<int64_t>(i) * 7919) % builtIn[l == Language::Greek]);
      if (userfiles::InsertEntry(paths, l, IndexOf(l), {Near(l, at, i), text, ""}) != userfiles::Outcome::Stored) {
        std::fprintf(stderr, "user_files_bench: entry %d not stored\n", i);
        return 1;
      }
      supplements.clear();
      LoadIndexes(supplements);
    }
  const double fill = std::chrono::duration<double>(Clock::now() - fill0).count();
  // Each change's whole time, and the part of it that is the reload.
  struct Figures {
    std::vector<double> Whole, Reload;
  } insert, change, erase;
  auto timed = [&](Figures& into, auto&& step) {
    const auto t0 = Clock::now();
    const userfiles::Outcome o = step();
    const auto t1 = Clock::now();
    supplements.clear();
    LoadIndexes(supplements);
    const auto t2 = Clock::now();
    into.Whole.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
    into.Reload.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    return o == userfiles::Outcome::Stored;
  };
  bool ok = true;
  for (int r = 0; r < rounds && ok; ++r) {
    const Language l = r % 2 ? Language::Greek : Language::English;
    const int32_t at = 1 + (r * 3301) % builtIn[l == Language::Greek];
    ok &= timed(insert, [&] { return userfiles::InsertEntry(paths, l, IndexOf(l), {Near(l, at, 100000 + r), text, ""}); });
    // The entry just stored carries the largest number of its language.
    auto largest = [&] {
      uint16_t n = 0;
      for (int32_t p = 1; IndexOf(l)[p].Number != 0; ++p) n = std::max(n, IndexOf(l)[p].Number);
      return n;
    };
    uint16_t number = largest();
    ok &= timed(change, [&] { return userfiles::ChangeEntry(paths, l, IndexOf(l), number, {Near(l, at / 2 + 1, 200000 + r), text + "x", ""}); });
    number = largest();
    ok &= timed(erase, [&] { return userfiles::DeleteEntry(paths, l, IndexOf(l), number); });
  }
  if (!ok) {
    std::fprintf(stderr, "user_files_bench: a change was not stored\n");
    return 1;
  }
  if (stored)
    std::printf("user files: %d entries per language, stored by an earlier run\n", entries);
  else
    std::printf("user files: %d entries per language stored in %.1f s (each with its reload)\n", entries, fill);
  for (const auto& [name, f] : {std::pair<const char*, const Figures&>{"insert", insert}, {"change", change}, {"delete", erase}})
    std::printf("%s + reload: median %.1f ms, best %.1f ms (the reload: median %.1f ms)\n", name, Median(f.Whole),
                *std::min_element(f.Whole.begin(), f.Whole.end()), Median(f.Reload));
  return 0;
}
