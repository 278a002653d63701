// The main window's clipboard: copy, paste and quick translation, and the window's place in the
// clipboard-viewer chain, which quick translation joins and the window leaves when it is
// destroyed. The window's published handlers (the two buttons, the three enter events, the two
// chain messages, the application's deactivation) are its own methods, in MainClipboard.cpp.
#pragma once
#include <string>

#include "Clipboard.h"
#include "MainConcern.h"

// The titles and hints of quick translation, off and on.
inline constexpr char kAppTitle[] = "Velmoria";
inline constexpr char kAutoTranslateTitle[] = "Γρήγορη Μετάφραση - Velmoria";
inline constexpr char kAutoTranslateCaption[] = "Velmoria - Γρήγορη Μετάφραση";
inline constexpr char kAutoTranslateHint[] = "Γρήγορη Μετάφραση";
inline constexpr char kCancelAutoTranslateHint[] = "Τερματισμός Γρήγορης Μετάφρασης";

class MainClipboard : public MainConcern {
 public:
  using MainConcern::MainConcern;

  // Joins the chain at its head (the window then gets WM_DRAWCLIPBOARD at once).
  void Join();
  // Out of the viewer chain (nothing when the window is not in it).
  void Leave() { viewer_.Leave(); }
  const ui::ClipboardViewer& Viewer() const { return viewer_; }
  // The window that follows the main window in the chain; null: none.
  HWND NextClipboardViewer() const { return viewer_.Next(); }
  void PassDraw() const { viewer_.PassDraw(); }
  void ChainChanged(WPARAM removed, LPARAM successor) { viewer_.ChainChanged(removed, successor); }

  // The text into the hidden staging edit, selected whole and copied from there.
  void CopyThroughStaging(const std::string& text);

  // The Copy button's own copy is known by the clipboard's number after it: the notice of a
  // change reaches the window while the copy runs when the window heads the chain, but after it
  // when another viewer ahead passes it on. OwnCopyEnded takes the number from before the copy;
  // a copy that changed nothing is not recorded.
  void OwnCopyEnded(DWORD before);
  // The clipboard still holds what the Copy button put there.
  bool HoldsOwnCopy() const;

 private:
  ui::ClipboardViewer viewer_;
  DWORD ownCopy_ = 0;  // the clipboard's number after the Copy button's last copy; 0: none
};
