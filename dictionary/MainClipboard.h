// The main window's clipboard: copy, paste and quick translation, and the window's place in the
// clipboard-viewer chain, which quick translation joins and the window leaves when it is
// destroyed. The bodies of the window's handlers of its two buttons, of the three text controls'
// enter events, of the chain's two messages and of the application's deactivation are here; the
// window forwards them.
#pragma once
#include <string>

#include "Clipboard.h"
#include "MainConcern.h"
#include "ProgramNames.h"

// The application's title and the hints of quick translation, off and on; the window's title and
// its caption during quick translation are in ProgramNames.h.
inline constexpr char kAutoTranslateTitle[] = "Γρήγορη Μετάφραση - Velmoria";
inline constexpr char kAutoTranslateHint[] = "Γρήγορη Μετάφραση";
inline constexpr char kCancelAutoTranslateHint[] = "Τερματισμός Γρήγορης Μετάφρασης";

class MainClipboard : public MainConcern {
 public:
  using MainConcern::MainConcern;

  // Quick translation on, or off again: the titles, the button's glyph and hint, and the
  // window's place in the chain.
  void ToggleQuickTranslation();
  bool QuickTranslating() const { return AutoTranslateOn == 1; }
  // WM_DRAWCLIPBOARD: text that the Copy button did not put there replaces the search box's text
  // and brings a minimised window back; the notice goes on down the chain.
  LRESULT ClipboardDrawn();
  // WM_CHANGECBCHAIN: the chain's change passed on or taken in.
  LRESULT ClipboardChainChanged(WPARAM removed, LPARAM successor);
  // The application lost the focus: minimised while quick translation is on.
  void AppDeactivated();
  // The Copy button: the selection or the whole of the control entered last, the selected list
  // item, or the search box's text. Ends silently.
  void Copy();
  // The Paste button: the clipboard's text replaces the search box's. Ends silently.
  void Paste();
  // The enter events of the list, the entry pane and the search box: which of them Copy reads.
  void ListEntered() { FocusedControl = "ENTRIES_LIST"; }
  void PaneEntered() { FocusedControl = "DESCRIPTION_TEXT"; }
  void SearchBoxEntered();
  const std::string& LastEntered() const { return FocusedControl; }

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
  // The clipboard's text in place of the search box's (its change looks it up).
  void PasteIntoSearchBox();

  ui::ClipboardViewer viewer_;
  DWORD ownCopy_ = 0;  // the clipboard's number after the Copy button's last copy; 0: none
  // The window's fields of quick translation and copying, zero or empty when it is created.
  std::string FocusedControl;     // the text control entered last, by name
  uint8_t CopyingToClipboard = 0;  // 1 while the Copy button copies
  uint8_t AutoTranslateOn = 0;     // 1 while quick translation is on
};
