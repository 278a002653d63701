// Layout of TMainLex, the dictionary's main window: client 592 x 338, sizeable (at least 224 x 170
// outside), centred on the screen, in its blue. The toolbar runs along the top (buttons 39 high),
// the line under it, the search box in its white frame at the top left, the entry list below it,
// the entry text on the right with the headword above it, the two links along the bottom.
#pragma once
#include <string>

#include "Form.h"
#include "Props.h"

namespace forms::MainLex {

inline constexpr ui::Color kWindowColor = 14980735;  // red 127, green 150, blue 228
inline constexpr ui::Color kTeal = 0x808000;

inline ui::FormLayout Layout() {
  ui::FormLayout l;
  l.caption = "Velmoria";
  l.clientWidth = 592;
  l.clientHeight = 338;
  l.border = ui::BorderStyle::Sizeable;
  l.position = ui::Position::ScreenCenter;
  l.color = kWindowColor;
  l.font = ui::Font().Face("MS Sans Serif").Height(-11);
  l.minWidth = 224;
  l.minHeight = 170;
  return l;
}

// Pictures (resources of forms/pictures.rc).
inline constexpr char kGreekFlag[] = "FLAG_GR";
inline constexpr char kBritishFlag[] = "FLAG_EN";
inline constexpr char kPrevGlyph[] = "TOOL_PREV";
inline constexpr char kNextGlyph[] = "TOOL_NEXT";
inline constexpr char kMenuGlyph[] = "TOOL_MENU";
inline constexpr char kCopyGlyph[] = "TOOL_COPY";
inline constexpr char kPasteGlyph[] = "TOOL_PASTE";
inline constexpr char kPrintGlyph[] = "TOOL_PRINT";
inline constexpr char kSearchGlyph[] = "TOOL_SEARCH";
inline constexpr char kDescrSearchGlyph[] = "TOOL_DESCR";
inline constexpr char kCustomEntriesGlyph[] = "TOOL_CUSTOM";
inline constexpr char kShortCutsGlyph[] = "TOOL_SHORTCUTS";
inline constexpr char kHelpGlyph[] = "TOOL_HELP";
inline constexpr char kPinGlyph[] = "TOOL_PIN";
inline constexpr char kExitGlyph[] = "TOOL_EXIT";
inline constexpr char kAutoTranslateGlyph[] = "AUTOTR";
inline constexpr char kCancelAutoTranslateGlyph[] = "CANCEL_AUTOTR";
inline constexpr char kBackground[] = "MAIN_BACKGROUND";
inline constexpr char kDorvMark[] = "DORV_SMALL";
// The line under the toolbar is a content file of the disc, loaded at first show.
inline constexpr char kLineFile[] = "content\\orangeline.bmp";

// The toolbar: the fourteen buttons at rest, in the order of their hover numbers.
inline ui::Props Tool(const char* name, int left, int width, const char* hint) {
  return ui::Props(name).At(left, 2, width, 39).Hint(hint).NoTabStop();
}
inline ui::Props Lang_Button() { return Tool("Lang_Button", 4, 49, "Επιλογή Γλώσσας"); }
inline ui::Props Prev_Button() { return Tool("Prev_Button", 60, 36, "Προηγούμενο Λήμμα"); }
inline ui::Props PrevMenu_Button() { return Tool("PrevMenu_Button", 96, 13, "Λίστα Προηγουμένων Λημμάτων"); }
inline ui::Props Next_Button() { return Tool("Next_Button", 108, 36, "Επόμενο Λήμμα"); }
inline ui::Props NextMenu_Button() { return Tool("NextMenu_Button", 144, 13, "Λίστα Επομένων Λημμάτων"); }
inline ui::Props Copy_Button() { return Tool("Copy_Button", 164, 36, "Αντιγραφή"); }
inline ui::Props Paste_Button() { return Tool("Paste_Button", 200, 36, "Επικόλληση"); }
inline ui::Props Print_Button() { return Tool("Print_Button", 236, 36, "Εκτύπωση Λήμματος"); }
inline ui::Props Search_Button() { return Tool("Search_Button", 278, 36, "Αναζητήσεις"); }
inline ui::Props DescrSearch_Button() {
  return Tool("DescrSearch_Button", 314, 36, "Αναζήτηση στο περιεχόμενο του λεξικού");
}
inline ui::Props AutoTranslate_Button() { return Tool("AutoTranslate_Button", 350, 36, "Γρήγορη Μετάφραση"); }
inline ui::Props CustomEntries_Button() { return Tool("CustomEntries_Button", 392, 45, "Επεξεργασία Λημμάτων"); }
inline ui::Props ShortCuts_Button() { return Tool("ShortCuts_Button", 437, 36, "Συντομογραφίες"); }
inline ui::Props Help_Button() { return Tool("Help_Button", 473, 38, "Βοήθεια"); }
inline ui::Props Pin_Button() { return ui::Props("Pin_Button").At(516, 10, 25, 22).Hint("Παραμονή στην κορυφή").NoTabStop(); }
// The layout leaves the exit button one pixel up; the first show puts it at rest.
inline ui::Props Exit_Button() { return ui::Props("Exit_Button").At(545, 1, 45, 39).Hint("Έξοδος").NoTabStop(); }

// Normal bounds of the toolbar groups 1..14 (main button, then the history-menu button of 2, 3).
struct ToolBounds {
  ui::Bounds main;
  ui::Bounds menu;  // width 0: none
};
inline const ToolBounds kToolGroups[14] = {
    {{4, 2, 49, 39}, {}},      {{60, 2, 36, 39}, {96, 2, 13, 39}}, {{108, 2, 36, 39}, {144, 2, 13, 39}},
    {{164, 2, 36, 39}, {}},    {{200, 2, 36, 39}, {}},             {{236, 2, 36, 39}, {}},
    {{278, 2, 36, 39}, {}},    {{314, 2, 36, 39}, {}},             {{350, 2, 36, 39}, {}},
    {{392, 2, 45, 39}, {}},    {{437, 2, 36, 39}, {}},             {{473, 2, 38, 39}, {}},
    {{516, 10, 25, 22}, {}},   {{545, 2, 45, 39}, {}},
};

inline ui::Props WholeLex_Button() {
  return ui::Props("WholeLex_Button").At(300, 200, 100, 25).Caption("Όλα τα Λήμματα").Hidden().NoTabStop();
}
inline ui::Props Fill_List_Button() { return ui::Props("Fill_List_Button").At(0, 0, 1, 1).NoTabStop(); }
inline ui::Props Line_Image() { return ui::Props("Line_Image").At(0, 43, 592, 2).Anchored({true, true, true, false}); }
inline ui::Props Main_Image() { return ui::Props("Main_Image").At(0, 45, 592, 293).Anchored(ui::Anchors::All()).Disabled(); }
inline ui::Props Panel2() { return ui::Props("Panel2").At(6, 52, 200, 26).WithColor(ui::clWhite); }
inline ui::Props Entry_Text() {
  return ui::Props("Entry_Text").At(9, 56, 194, 19).Hint("Λήμμα προς Αναζήτηση")
      .WithFont(ui::Font().Face("MS Sans Serif").Height(-16).Bold().TextColor(kTeal)).WithColor(ui::clWhite);
}
// 14 rows of 16 pixels.
inline ui::Props Entries_List() {
  return ui::Props("Entries_List").At(6, 82, 200, 228).Hint("", true)
      .WithFont(ui::Font().Face("MS Sans Serif").Height(-15).Bold()).WithColor(ui::clWhite)
      .Anchored({true, true, false, true});
}
inline ui::Props MiddleColor_Edit() {
  return ui::Props("MiddleColor_Edit").At(206, 82, 6, 228).WithColor(kWindowColor).Disabled().NoTabStop()
      .Anchored({true, true, false, true});
}
inline ui::Props Entry_Label() {
  return ui::Props("Entry_Label").At(212, 60, 374, 16)
      .WithFont(ui::Font().Face("MS Sans Serif").Height(-13).Bold().TextColor(ui::clMaroon))
      .Anchored({true, true, true, false});
}
inline ui::Props Description_Text() {
  return ui::Props("Description_Text").At(212, 82, 374, 228)
      .WithFont(ui::Font().Face("MS Sans Serif").Height(-13)).WithColor(ui::clWhite).Anchored(ui::Anchors::All());
}
inline ui::Font LinkFont() { return ui::Font().Face("Tahoma").Height(-11).TextColor(ui::clNavy); }
inline ui::Props CopyrightLabel() {
  return ui::Props("CopyrightLabel").At(8, 318, 80, 14).Caption("Copyright ©").Hint("Πληροφορίες Copyright")
      .WithFont(LinkFont()).WithCursor(ui::Cursor::HandPoint).Anchored({true, false, false, true});
}
inline ui::Props Dorvakis_Label() {
  return ui::Props("Dorvakis_Label").At(452, 318, 112, 14).Caption("ΕΚΔΟΣΕΙΣ DORVAKI")
      .Hint("Παρουσίαση Εκδόσεων Dorvaki").WithFont(LinkFont()).WithCursor(ui::Cursor::HandPoint)
      .Anchored({false, false, true, true});
}
inline ui::Props DorvImage() {
  return ui::Props("DorvImage").At(566, 316, 18, 18).Hint("Παρουσίαση Εκδόσεων Dorvaki")
      .WithCursor(ui::Cursor::HandPoint).Anchored({false, false, true, true});
}
inline ui::Props GrImage() { return ui::Props("GrImage").At(300, 150, 36, 24).Hidden(); }
inline ui::Props EnImage() { return ui::Props("EnImage").At(340, 150, 36, 24).Hidden(); }
inline ui::Props AutoTrImage() { return ui::Props("AutoTrImage").At(380, 150, 24, 24).Hidden(); }
inline ui::Props CancelAutoTrImage() { return ui::Props("CancelAutoTrImage").At(410, 150, 24, 24).Hidden(); }
inline ui::Props Clipboard_Edit() { return ui::Props("Clipboard_Edit").At(300, 180, 100, 21).Hidden().NoTabStop(); }

// The user-entries menu.
inline constexpr char kCustomEntriesItem[] = "Εμφάνιση Επεξεργασμένων Λημμάτων";
inline constexpr char kInsertEntryItem[] = "Εισαγωγή Νέου Λήμματος";
inline constexpr char kModifyEntryItem[] = "Τροποποίηση Λήμματος";
inline constexpr char kDeleteEntryItem[] = "Διαγραφή Λήμματος";

}  // namespace forms::MainLex
