// Printing: the printout's table of lines and pieces, and the body of the window's
// Print_ButtonClick, which sends them to the printer text device of the printer chosen in the
// print dialog.
#include "MainPrinting.h"

#include "Dialogs.h"
#include "Guards.h"
#include "Main.h"
#include "Printer.h"

namespace {

PrintPiece Piece(std::string text, ui::Color color, bool bold = false, bool italic = false, bool underline = false) {
  return {std::move(text), color, bold, italic, underline};
}

}  // namespace

std::vector<std::vector<PrintPiece>> PrintoutLines(const std::string& headword, const std::string& label,
                                                   const std::vector<std::string>& paneLines,
                                                   const PrintPiece& paneStyle) {
  const ui::Color maroon = ui::clMaroon, black = ui::clBlack;
  PrintPiece blanks = paneStyle;
  blanks.text = "   ";
  PrintPiece empty = paneStyle;
  empty.text.clear();
  std::vector<std::vector<PrintPiece>> lines = {
      {empty},
      {blanks, Piece(PrintHeading, maroon, false, true, true)},
      {Piece("", maroon, false, true, true)},
      {Piece("", maroon, false, true, true)},
      {Piece("      ", maroon), Piece("Λήμμα:", maroon, false, false, true), Piece("   ", black, true),
       Piece(headword, black, true)},
      {Piece("", black, true)},
      {Piece("      ", maroon), Piece(label, maroon, false, false, true)},
      {Piece("", black)},
  };
  size_t count = paneLines.size();
  if (count > 0 && paneLines.back().empty()) --count;
  for (size_t i = 0; i < count; ++i) lines.push_back({Piece("      " + paneLines[i], black)});
  return lines;
}

void PrintSelectedEntry(TMainLex& form) {
  Silently([&] {
    const int selected = form.Entries_List.ItemIndex();
    if (selected < 0) return;
    ui::PrintDialog dialog(&form);
    if (!dialog.Execute()) return;
    Language language = Language::English;
    IndexRecord record{};
    if (!form.EntryAt(selected, language, record)) return;
    const std::string label = language == Language::Greek ? "Αγγλική Ερμηνεία" : "Ελληνική Ερμηνεία";
    const ui::Font& pane = form.Description_Text.GetFont();
    const PrintPiece paneStyle{"", pane.color(), pane.bold(), pane.italic(), pane.underline()};
    const auto lines = PrintoutLines(record.Headword.Str(), label, form.Description_Text.Lines(), paneStyle);

    ui::TextDevice printer(ui::Printer::Get(), kAppTitle);  // ends the job on every exit
    printer.CanvasFont() = pane;
    for (const auto& line : lines) {
      for (const PrintPiece& p : line) {
        printer.CanvasFont().TextColor(p.color).Bold(p.bold).Italic(p.italic).Underline(p.underline);
        printer.Write(p.text);
      }
      printer.EndLine();
    }
    printer.Close();
  });
}
