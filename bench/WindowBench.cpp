// The look-up inside the real program: the dictionary's main window on the sample disc, driven
// through its search box. Prints the start-up (window created, first shown, loads done), and
// the time from a change of the search box's text to the list filled, the entry shown and the
// window painted: three-letter words of both languages, the largest single-letter list, and a long
// pasted text that no headword begins with; and the full-text search of a Greek and an English
// word, from the click to the hits painted.
//   window_bench DISC [ROUNDS]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "Folders.h"
#include "Main.h"
#include "PastedText.h"
#include "MessageFormU.h"

namespace {
double Now() {
  static LARGE_INTEGER f = [] { LARGE_INTEGER x; QueryPerformanceFrequency(&x); return x; }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}
struct Figures {
  std::vector<double> ms;
  void Print(const char* what) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %7.2f ms  min %7.2f  max %7.2f  (%zu runs)\n", what, ms[ms.size() / 2], ms.front(),
                ms.back(), ms.size());
  }
};
// Three-letter beginnings of the keys, spread over an index.
std::vector<std::string> Words(const std::vector<IndexRecord>& index, bool greek) {
  std::vector<std::string> out;
  for (int32_t p = 1; p < IndexSlots && index[p].Number != 0; p += 997) {
    const std::string key = index[p].Key.Str();
    if (key.size() < 3) continue;
    const std::string w = key.substr(0, 3);
    const bool letters = std::all_of(w.begin(), w.end(), [greek](char c) {
      const unsigned char u = static_cast<unsigned char>(c);
      return greek ? (u >= 0xE1 && u <= 0xF9) : (u >= 'a' && u <= 'z');
    });
    if (letters) out.push_back(w);
  }
  return out;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_bench DISC [ROUNDS]\n");
    return 2;
  }
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  rt::SetCurrentDir(argv[1]);
  ui::Application& app = ui::Application::Get();
  app.Initialize();
  app.SetTitle("Velmoria");

  Figures startup;
  std::unique_ptr<TMainLex> f;
  for (int r = 0; r < rounds; ++r) {
    if (f) f->Hide();
    f.reset();
    const double t0 = Now();
    f = std::make_unique<TMainLex>();
    f->ShowForm();
    UpdateWindow(f->Handle());
    startup.ms.push_back(Now() - t0);
    app.ProcessMessages();
  }
  startup.Print("start-up (created, shown, loaded)");

  auto lookUp = [&](const std::string& word) {
    f->Entry_Text.SetText("");
    app.ProcessMessages();
    const double t0 = Now();
    f->Entry_Text.SetText(word);
    UpdateWindow(f->Handle());
    const double t = Now() - t0;
    app.ProcessMessages();
    return t;
  };
  for (bool greek : {false, true}) {
    Figures three;
    const std::vector<std::string> words = Words(greek ? GreekIndex : EnglishIndex, greek);
    for (const std::string& w : words) three.ms.push_back(lookUp(w));
    three.Print(greek ? "three-letter Greek words" : "three-letter English words");
  }
  // The third keystroke of a word typed letter by letter (the entry of its first two letters may
  // be on screen and is cleared first).
  for (bool greek : {false, true}) {
    Figures typed;
    for (const std::string& w : Words(greek ? GreekIndex : EnglishIndex, greek)) {
      f->Entry_Text.SetText(w.substr(0, 2));
      app.ProcessMessages();
      const double t0 = Now();
      f->Entry_Text.SetText(w);
      UpdateWindow(f->Handle());
      typed.ms.push_back(Now() - t0);
      app.ProcessMessages();
    }
    typed.Print(greek ? "third letter typed, Greek" : "third letter typed, English");
  }
  Figures alpha;
  for (int r = 0; r < rounds * 3; ++r) alpha.ms.push_back(lookUp("\xE1"));
  std::printf("(the list of alpha holds %d items)\n", f->Entries_List.Count());
  alpha.Print("Greek alpha alone");
  Figures c;
  for (int r = 0; r < rounds * 3; ++r) c.ms.push_back(lookUp("c"));
  c.Print("English c alone");
  for (bool greek : {false, true}) {
    const std::string pasted = PastedText(greek);
    Figures paste;
    for (int r = 0; r < rounds; ++r) paste.ms.push_back(lookUp(pasted));
    std::printf("(the list of the pasted text holds %d items)\n", f->Entries_List.Count());
    paste.Print(greek ? "pasted text of 5000 characters, Greek" : "pasted text of 5000 characters, English");
  }
  // The full-text search: from the click of its button, the prompt answered at once, to the
  // list of hits painted.
  for (const char* word : {"\xF3\xF0\xDF\xF4\xE9", "house"}) {  // σπίτι, house
    app.SetDialogHook([word](const ui::OpenDialog& o) {
      if (auto* prompt = dynamic_cast<TMessageForm*>(o.form)) {
        prompt->DescrSearch_Edit.SetText(word);
        prompt->BitBtn1.Click();
      }
    });
    Figures search;
    for (int r = 0; r < rounds; ++r) {
      const double t0 = Now();
      f->DescrSearch_Button.Click();
      UpdateWindow(f->Handle());
      search.ms.push_back(Now() - t0);
      app.ProcessMessages();
    }
    app.SetDialogHook(nullptr);
    std::printf("(%d hits)\n", f->Entries_List.Count());
    search.Print(word[0] == 'h' ? "full-text search, English word" : "full-text search, Greek word");
  }
  f->Hide();
  return 0;
}
