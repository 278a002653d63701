// The main window's clipboard: copy, paste and quick translation, and the window's place in the
// clipboard-viewer chain, which quick translation joins and the window leaves when it is
// destroyed.
#pragma once
#include "Clipboard.h"
#include "MainConcern.h"

class MainClipboard : public MainConcern {
 public:
  using MainConcern::MainConcern;

  // Out of the viewer chain (nothing when the window is not in it).
  void Leave() { viewer_.Leave(); }
  const ui::ClipboardViewer& Viewer() const { return viewer_; }

 private:
  ui::ClipboardViewer viewer_;
};
