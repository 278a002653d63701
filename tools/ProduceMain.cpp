// produce-data: writes the four built-in data files from source lists.
//   produce-data --english FILE --greek FILE --abbreviations FILE --out DATA-FOLDER
//   produce-data --synthetic --out DATA-FOLDER     (made-up lists of full size)
#include <cstdio>
#include <cstring>
#include <string>

#include "Producer.h"
#include "Synthetic.h"

int main(int argc, char** argv) {
  std::string english, greek, abbreviations, out;
  bool synthetic = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--synthetic") synthetic = true;
    else if (a == "--english" && hasValue) english = argv[++i];
    else if (a == "--greek" && hasValue) greek = argv[++i];
    else if (a == "--abbreviations" && hasValue) abbreviations = argv[++i];
    else if (a == "--out" && hasValue) out = argv[++i];
    else {
      std::fprintf(stderr, "produce-data: unknown argument %s\n", a.c_str());
      return 2;
    }
  }
  if (out.empty() || (!synthetic && (english.empty() || greek.empty() || abbreviations.empty()))) {
    std::fprintf(stderr,
                 "usage: produce-data --english FILE --greek FILE --abbreviations FILE --out FOLDER\n"
                 "       produce-data --synthetic --out FOLDER\n");
    return 2;
  }
  try {
    SourceLists sources;
    if (synthetic) {
      sources = SyntheticSources();
    } else {
      sources.English = ReadEntryList(english);
      sources.Greek = ReadEntryList(greek);
      sources.Abbreviations = ReadAbbreviationList(abbreviations);
    }
    const DataFiles files = BuildDataFiles(sources);
    WriteDataFiles(files, out);
    std::printf("produce-data: %zu English and %zu Greek entries, %zu bytes of text, into %s\n",
                sources.English.size(), sources.Greek.size(), files.Texts.size(), out.c_str());
    return 0;
  } catch (const ProduceError& e) {
    std::fprintf(stderr, "produce-data: refused, nothing written: %s\n", e.what());
    return 1;
  }
}
