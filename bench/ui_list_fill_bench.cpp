// How long the entry list takes to be filled as a look-up fills it (cleared, then item by item),
// shown on the screen under Wine: with the painting held off for the fill, and without.
// Prints the figures; run it on a display: wine ui_list_fill_bench.exe [items]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "Form.h"
#include "ListBox.h"

namespace {

double Now() {
  LARGE_INTEGER f, t;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
  const int items = argc > 1 ? std::atoi(argv[1]) : 7000;
  ui::Application& app = ui::Application::Get();
  app.Initialize();
  ui::FormLayout layout;
  layout.caption = "bench";
  layout.clientWidth = 300;
  layout.clientHeight = 400;
  ui::Form form(layout);
  ui::ListBox::Options o;
  o.itemHeight = 16;
  ui::ListBox list(&form, ui::Props("Entries_List").At(0, 0, 300, 400).WithFont(ui::Font().Height(-15).Bold()), o);
  form.ShowForm();
  std::vector<std::string> words;
  for (int i = 0; i < items; ++i) words.push_back("λήμμα αριθμός " + std::to_string(i));
  auto fill = [&](bool batched) {
    const double start = Now();
    {
      std::unique_ptr<ui::ListBox::Update> batch;
      if (batched) batch = std::make_unique<ui::ListBox::Update>(list, items);
      list.Clear();
      for (const std::string& w : words) list.Add(w);
      list.SetItemIndex(0);
    }
    app.ProcessMessages();  // the repaint that follows
    return Now() - start;
  };
  fill(true);  // warm-up
  double best = 1e9, total = 0;
  const int rounds = 10;
  for (int i = 0; i < rounds; ++i) {
    const double ms = fill(true);
    total += ms;
    if (ms < best) best = ms;
  }
  std::printf("fill of %d items, painting held off: best %.1f ms, mean %.1f ms (%d rounds)\n", items, best,
              total / rounds, rounds);
  const int few = items < 1000 ? items : 1000;
  words.resize(static_cast<size_t>(few));
  std::printf("fill of %d items, painting item by item: %.1f ms\n", few, fill(false));
  return 0;
}
