// Layout of TMainLex, the dictionary's main window: client 592 x 338, sizeable (at least 224 x 170
// outside), centred on the screen, in its blue. The toolbar runs along the top (buttons 39 high),
// the line under it, the search box in its white frame at the top left, the entry list below it,
// the entry text on the right with the headword above it, the two links along the bottom.
#pragma once
#include <string>

#include "Form.h"
#include "ProgramNames.h"
#include "Props.h"

namespace forms::MainLex {

inline constexpr ui::Color kWindowColor = 14980735;  // red 127, green 150, blue 228
inline constexpr ui::Color kTeal = 0x808000;

inline ui::FormLayout Layout() {
  ui::FormLayout l;
  l.caption = kAppTitle;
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

// The toolbar: fourteen groups along the top, in the order of their hover numbers 1 to 14. Each
// has its main button and, for the two history steps, the narrow button of its menu. A group
// under the mouse is raised: its main button one pixel larger on every side, its menu button
// one pixel larger upwards and to the right, moved one pixel to the right.
struct ToolButton {
  const char* name = nullptr;  // null: the group has no such button
  const char* hint = "";
  const char* glyph = nullptr;
  ui::Bounds rest;
};
struct ToolGroup {
  ToolButton main;
  ToolButton menu;
  ui::Bounds RaisedMain() const { return {main.rest.left - 1, main.rest.top - 1, main.rest.width + 2, main.rest.height + 2}; }
  ui::Bounds RaisedMenu() const { return {menu.rest.left + 1, menu.rest.top - 1, menu.rest.width + 2, menu.rest.height + 2}; }
};
enum Tool {
  kLangTool, kPrevTool, kNextTool, kCopyTool, kPasteTool, kPrintTool, kSearchTool, kDescrSearchTool,
  kAutoTranslateTool, kCustomEntriesTool, kShortCutsTool, kHelpTool, kPinTool, kExitTool, kToolCount
};
inline constexpr ui::Bounds ToolAt(int left, int width) { return {left, 2, width, 39}; }
inline const ToolGroup kToolbar[kToolCount] = {
    {{"Lang_Button", "Επιλογή Γλώσσας", kBritishFlag, ToolAt(4, 49)}, {}},
    {{"Prev_Button", "Προηγούμενο Λήμμα", kPrevGlyph, ToolAt(60, 36)},
     {"PrevMenu_Button", "Λίστα Προηγουμένων Λημμάτων", kMenuGlyph, ToolAt(96, 13)}},
    {{"Next_Button", "Επόμενο Λήμμα", kNextGlyph, ToolAt(108, 36)},
     {"NextMenu_Button", "Λίστα Επομένων Λημμάτων", kMenuGlyph, ToolAt(144, 13)}},
    {{"Copy_Button", "Αντιγραφή", kCopyGlyph, ToolAt(164, 36)}, {}},
    {{"Paste_Button", "Επικόλληση", kPasteGlyph, ToolAt(200, 36)}, {}},
    {{"Print_Button", "Εκτύπωση Λήμματος", kPrintGlyph, ToolAt(236, 36)}, {}},
    {{"Search_Button", "Αναζητήσεις", kSearchGlyph, ToolAt(278, 36)}, {}},
    {{"DescrSearch_Button", "Αναζήτηση στο περιεχόμενο του λεξικού", kDescrSearchGlyph, ToolAt(314, 36)}, {}},
    {{"AutoTranslate_Button", "Γρήγορη Μετάφραση", kAutoTranslateGlyph, ToolAt(350, 36)}, {}},
    {{"CustomEntries_Button", "Επεξεργασία Λημμάτων", kCustomEntriesGlyph, ToolAt(392, 45)}, {}},
    {{"ShortCuts_Button", "Συντομογραφίες", kShortCutsGlyph, ToolAt(437, 36)}, {}},
    {{"Help_Button", "Βοήθεια", kHelpGlyph, ToolAt(473, 38)}, {}},
    {{"Pin_Button", "Παραμονή στην κορυφή", kPinGlyph, {516, 10, 25, 22}}, {}},
    {{"Exit_Button", "Έξοδος", kExitGlyph, ToolAt(545, 45)}, {}},
};
inline ui::Props ToolProps(const ToolButton& b) {
  return ui::Props(b.name).At(b.rest.left, b.rest.top, b.rest.width, b.rest.height).Hint(b.hint).NoTabStop();
}
inline ui::Props Lang_Button() { return ToolProps(kToolbar[kLangTool].main); }
inline ui::Props Prev_Button() { return ToolProps(kToolbar[kPrevTool].main); }
inline ui::Props PrevMenu_Button() { return ToolProps(kToolbar[kPrevTool].menu); }
inline ui::Props Next_Button() { return ToolProps(kToolbar[kNextTool].main); }
inline ui::Props NextMenu_Button() { return ToolProps(kToolbar[kNextTool].menu); }
inline ui::Props Copy_Button() { return ToolProps(kToolbar[kCopyTool].main); }
inline ui::Props Paste_Button() { return ToolProps(kToolbar[kPasteTool].main); }
inline ui::Props Print_Button() { return ToolProps(kToolbar[kPrintTool].main); }
inline ui::Props Search_Button() { return ToolProps(kToolbar[kSearchTool].main); }
inline ui::Props DescrSearch_Button() { return ToolProps(kToolbar[kDescrSearchTool].main); }
inline ui::Props AutoTranslate_Button() { return ToolProps(kToolbar[kAutoTranslateTool].main); }
inline ui::Props CustomEntries_Button() { return ToolProps(kToolbar[kCustomEntriesTool].main); }
inline ui::Props ShortCuts_Button() { return ToolProps(kToolbar[kShortCutsTool].main); }
inline ui::Props Help_Button() { return ToolProps(kToolbar[kHelpTool].main); }
inline ui::Props Pin_Button() { return ToolProps(kToolbar[kPinTool].main); }
// The layout leaves the exit button one pixel up; the first show puts it at rest.
inline ui::Props Exit_Button() {
  ui::Props p = ToolProps(kToolbar[kExitTool].main);
  p.bounds.top -= 1;
  return p;
}

inline ui::Props WholeLex_Button() {
  return ui::Props("WholeLex_Button").At(300, 200, 100, 25).Caption("Όλα τα Λήμματα").Hidden().NoTabStop();
}
inline ui::Props Fill_List_Button() { return ui::Props("Fill_List_Button").At(0, 0, 1, 1).NoTabStop(); }
inline ui::Props Line_Image() { return ui::Props("Line_Image").At(0, 43, 592, 2).Anchored(ui::Anchors().Right()); }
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
      .Anchored(ui::Anchors().Bottom());
}
inline ui::Props MiddleColor_Edit() {
  return ui::Props("MiddleColor_Edit").At(206, 82, 6, 228).WithColor(kWindowColor).Disabled().NoTabStop()
      .Anchored(ui::Anchors().Bottom());
}
inline ui::Props Entry_Label() {
  return ui::Props("Entry_Label").At(212, 60, 374, 16)
      .WithFont(ui::Font().Face("MS Sans Serif").Height(-13).Bold().TextColor(ui::clMaroon))
      .Anchored(ui::Anchors().Right());
}
inline ui::Props Description_Text() {
  return ui::Props("Description_Text").At(212, 82, 374, 228)
      .WithFont(ui::Font().Face("MS Sans Serif").Height(-13)).WithColor(ui::clWhite).Anchored(ui::Anchors::All());
}
inline ui::Font LinkFont() { return ui::Font().Face("Tahoma").Height(-11).TextColor(ui::clNavy); }
inline ui::Props CopyrightLabel() {
  return ui::Props("CopyrightLabel").At(8, 318, 80, 14).Caption("Copyright ©").Hint("Πληροφορίες Copyright")
      .WithFont(LinkFont()).WithCursor(ui::Cursor::HandPoint).Anchored(ui::Anchors().Top(false).Bottom());
}
inline ui::Props Dorvakis_Label() {
  return ui::Props("Dorvakis_Label").At(452, 318, 112, 14).Caption("ΕΚΔΟΣΕΙΣ DORVAKI")
      .Hint("Παρουσίαση Εκδόσεων Dorvaki").WithFont(LinkFont()).WithCursor(ui::Cursor::HandPoint)
      .Anchored(ui::Anchors().Left(false).Top(false).Right().Bottom());
}
inline ui::Props DorvImage() {
  return ui::Props("DorvImage").At(566, 316, 18, 18).Hint("Παρουσίαση Εκδόσεων Dorvaki")
      .WithCursor(ui::Cursor::HandPoint).Anchored(ui::Anchors().Left(false).Top(false).Right().Bottom());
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
// Their pictures, 16 x 16, in the items' order.
inline constexpr const char* kUserEntryPictures[] = {"MENU_LIST", "MENU_INSERT", "MENU_MODIFY", "MENU_DELETE"};

}  // namespace forms::MainLex
