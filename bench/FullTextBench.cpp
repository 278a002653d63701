// full_text_bench DISC-FOLDER [ROUNDS]: the full-text scan over every entry text of a disc, for a
// Greek and an English word: the scan of both indexes with the texts file in memory, and with
// the file read first. On the host it also writes the same texts, unscrambled, one entry a line,
// to a plain file and times `grep -c -w -F` over it. Prints figures; judges nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Files.h"
#include "FullText.h"
#include "MainData.h"
#include "WendleLib.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }


// The search as the window runs it once the file is read: the texts made ready, both scans.
size_t Scan(const std::string& file, const SupplementList& supplements, const std::string& word, Language language) {
  EntryListing hits;
  const std::string query = FoldForFullText(word, language);
  const std::string texts = PrepareBuiltinTexts(file, language);
  if (SearchTexts(EnglishIndex, {texts, nullptr}, supplements, query, language, hits))
    SearchTexts(GreekIndex, {texts, nullptr}, supplements, query, language, hits);
  return hits.Items.size();
}

#ifndef _WIN32
// The built-in texts unscrambled, one entry a line, as grep reads them.
std::string WritePlainTexts(const std::string& texts) {
  std::string plain;
  for (const Index* index : {&EnglishIndex, &GreekIndex})
    for (int32_t p = 1; p < IndexEnd(*index); ++p) {
      const IndexRecord& r = (*index)[p];
      if (r.Offset < 1 || static_cast<size_t>(r.Offset) > texts.size()) continue;
      std::string text = UnscrambleBlock(r.Offset, texts.substr(static_cast<size_t>(r.Offset) - 1, r.Length));
      std::replace(text.begin(), text.end(), '\n', ' ');
      plain += text;
      plain += '\n';
    }
  const char* dir = std::getenv("TMPDIR");
  const std::string path = std::string(dir ? dir : "/tmp") + "/full_text_bench.txt";
  rt::ByteFile out = rt::ByteFile::Rewrite(path);
  out.BlockWrite(plain.data(), plain.size());
  out.Close();
  return path;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  int rounds = 5;
  if (!ReadDiscArguments(argc, argv, "full_text_bench DISC-FOLDER [ROUNDS]", rounds)) return 2;
  SupplementList supplements;
  LoadBuiltInIndexes(supplements);
  const std::string textsPath = AppDir + DataFileName;
  const std::string texts = rt::ByteFile::ReadWhole(textsPath);
  std::printf("texts file: %zu bytes\n", texts.size());
#ifndef _WIN32
  const std::string plain = WritePlainTexts(texts);
#endif
  struct Word {
    const char* text;
    Language language;
    const char* name;
  };
  for (const Word& w : {Word{"σπίτι", Language::Greek, "Greek"}, Word{"house", Language::English, "English"}}) {
    std::vector<double> scan, whole;
    size_t hits = 0;
    for (int r = 0; r < rounds; ++r) {
      auto t0 = Clock::now();
      hits = Scan(texts, supplements, w.text, w.language);
      scan.push_back(Ms(t0));
      t0 = Clock::now();
      Scan(rt::ByteFile::ReadWhole(textsPath), supplements, w.text, w.language);
      whole.push_back(Ms(t0));
    }
    std::printf("%-8s word: %zu hits; scan %.2f ms, read and scan %.2f ms (median of %d)\n", w.name, hits,
                Median(scan), Median(whole), rounds);
#ifndef _WIN32
    std::vector<double> grep;
    const std::string command = "LC_ALL=C grep -c -w -F '" + std::string(w.text) + "' " + plain + " >/dev/null";
    for (int r = 0; r < rounds; ++r) {
      const auto t0 = Clock::now();
      if (std::system(command.c_str()) < 0) break;
      grep.push_back(Ms(t0));
    }
    std::printf("         grep -c -w -F over the plain texts %.2f ms (median, process start included); scan / grep %.2f\n",
                Median(grep), Median(grep) > 0 ? Median(scan) / Median(grep) : 0.0);
#endif
  }
  return 0;
}
