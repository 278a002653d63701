// lookup_bench DISC-FOLDER [ROUNDS]: the time of the entry list's "begins with" scan on a disc's
// index, as typing runs it: for three-letter beginnings of real headwords of both languages, and
// for every single letter (Greek alpha is the largest list), and for a long pasted text that no
// headword begins with (the list falls back to its longest beginning that one does). The scan
// alone, without the window's list box. Prints figures; judges nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ListScans.h"
#include "MainData.h"
#include "PastedText.h"
#include "WendleLib.h"

namespace {

using Clock = std::chrono::steady_clock;


// Times one query `rounds` times; the median in ms, and the item count.
double Time(const Index& index, Language language, const std::string& text, int rounds, size_t& items) {
  std::vector<double> t;
  for (int i = 0; i < rounds; ++i) {
    EntryListing out;
    const auto t0 = Clock::now();
    ListStart(index, language, PrepareQuery(text, language), {}, out);
    t.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    items = out.Items.size();
  }
  return Median(t);
}

// Three-letter beginnings of every 500th headword.
std::vector<std::string> Beginnings(const Index& index) {
  std::vector<std::string> out;
  for (int32_t p = 1; p < IndexEnd(index); p += 500) {
    const std::string h = index[p].Headword.Str();
    if (h.size() >= 3) out.push_back(h.substr(0, 3));
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 5;
  if (!ReadDiscArguments(argc, argv, "lookup_bench DISC-FOLDER [ROUNDS]", rounds)) return 2;
  SupplementList supplements;
  LoadBuiltInIndexes(supplements);
  for (const Language language : {Language::English, Language::Greek}) {
    const bool greek = language == Language::Greek;
    const Index& index = IndexOf(language);
    std::vector<double> times;
    size_t items = 0, most = 0;
    for (const std::string& b : Beginnings(index)) {
      times.push_back(Time(index, language, b, rounds, items));
      most = std::max(most, items);
    }
    std::printf("%s three-letter beginnings: %zu queries, median %.2f ms, worst %.2f ms (largest list %zu)\n",
                greek ? "Greek" : "English", times.size(), Median(times),
                times.empty() ? 0 : *std::max_element(times.begin(), times.end()), most);
    double worst = 0;
    std::string worstLetter;
    size_t worstItems = 0;
    const std::string letters = greek ? "αβγδεζηθικλμνξοπρστυφχψω" : "abcdefghijklmnopqrstuvwxyz";
    for (char c : letters) {
      const double ms = Time(index, language, std::string(1, c), rounds, items);
      if (ms > worst) worst = ms, worstLetter = std::string(1, c), worstItems = items;
    }
    std::printf("%s single letters: slowest %.2f ms for the list of %zu items\n", greek ? "Greek" : "English", worst,
                worstItems);
  }
  for (const Language language : {Language::English, Language::Greek}) {
    const bool greek = language == Language::Greek;
    size_t items = 0;
    const double ms = Time(IndexOf(language), language, PastedText(greek), rounds, items);
    std::printf("%s pasted text of 5000 characters: %.2f ms, %zu items\n", greek ? "Greek" : "English", ms, items);
  }
  size_t alpha = 0;
  const double ms = Time(GreekIndex, Language::Greek, "α", rounds, alpha);
  std::printf("Greek alpha: %.2f ms, %zu items\n", ms, alpha);
  return 0;
}
