// Runs a libFuzzer-style target without libFuzzer: every file of the corpus folders given, then
// -runs=N inputs made from them by random mutations (deterministic for a -seed=S). Used for the
// short runs of the test suite, with the compiler and flags of the host build; for long runs the
// same targets link with libFuzzer itself (tests/fuzz/run).
#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::string> ReadCorpus(const std::string& dir) {
  std::vector<std::string> names, out;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') names.push_back(dir + "/" + e->d_name);
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    out.push_back(s.str());
  }
  return out;
}

// Bytes that matter to the readers: separators, digits, line ends, the subject mark, NUL.
const char* const kTokens[] = {"#", "0", "9", "00000", "99999", "65536", "\r\n", "\n", "\r", " ",
                               "\xCD", "N", "E", "e", "MULTI", "" /* a NUL */, "\xFF", "-"};

std::string Mutate(std::string s, const std::vector<std::string>& corpus, std::mt19937& rng) {
  const int steps = 1 + static_cast<int>(rng() % 4);
  for (int i = 0; i < steps; ++i) {
    const size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
    switch (rng() % 6) {
      case 0:
        if (!s.empty()) s[at % s.size()] ^= static_cast<char>(1 << (rng() % 8));
        break;
      case 1:
        s.insert(at, 1, static_cast<char>(rng() % 256));
        break;
      case 2: {
        const char* t = kTokens[rng() % (sizeof kTokens / sizeof kTokens[0])];
        s.insert(at, t[0] ? std::string(t) : std::string(1, '\0'));
        break;
      }
      case 3:
        if (!s.empty()) s.erase(at % s.size(), 1 + rng() % 16);
        break;
      case 4:
        if (!s.empty()) {
          const size_t from = rng() % s.size();
          s.insert(at, s.substr(from, 1 + rng() % 64));
        }
        break;
      default:
        if (!corpus.empty()) {
          const std::string& other = corpus[rng() % corpus.size()];
          s = s.substr(0, at) + other.substr(std::min(other.size(), static_cast<size_t>(rng() % (other.size() + 1))));
        }
    }
    if (s.size() > 4096) s.resize(4096);
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  long runs = 0;
  unsigned seed = 1253;
  std::vector<std::string> corpus;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "-runs=", 6) == 0) runs = std::atol(argv[i] + 6);
    else if (std::strncmp(argv[i], "-seed=", 6) == 0) seed = static_cast<unsigned>(std::atol(argv[i] + 6));
    else if (argv[i][0] != '-') {
      const std::vector<std::string> more = ReadCorpus(argv[i]);
      corpus.insert(corpus.end(), more.begin(), more.end());
    }
  }
  if (corpus.empty()) corpus.push_back("");
  for (const std::string& input : corpus)
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  std::mt19937 rng(seed);
  for (long i = 0; i < runs; ++i) {
    const std::string input = Mutate(corpus[rng() % corpus.size()], corpus, rng);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  }
  std::printf("%zu corpus inputs and %ld mutations ran clean\n", corpus.size(), runs);
  return 0;
}
