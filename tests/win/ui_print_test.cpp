// Printing under Wine: the text device's layout (pieces, line ends, lines wider than the page,
// new pages, the canvas font's colour and style per piece) on a page device that records what it
// is given, the job always ended; and the print dialog, answered through the dialog hook.
#include <windows.h>
#include <cderr.h>
#include <winspool.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Dialogs.h"
#include "Printer.h"
#include "Scratch.h"
#include "TestPrinter.h"
#include "UiTestForm.h"
#include "Win32Text.h"

namespace {

using uitest::Pump;

// Pages of a given size on a memory surface; every piece of text is recorded with the page, the
// place, the colour and the style it was drawn in.
class RecordingDevice : public ui::PageDevice {
 public:
  struct Piece {
    int page, x, y;
    std::wstring text;
    COLORREF color;
    bool bold, italic, underline;
  };
  RecordingDevice(int width, int height) : dc_(CreateCompatibleDC(nullptr)), size_{width, height} {}
  ~RecordingDevice() override { DeleteDC(dc_); }
  HDC Dc() override { return dc_; }
  SIZE PageSize() override { return size_; }
  void StartDocument(const std::string&) override { calls += "D"; }
  void StartPage() override {
    if (failOnPage == pages + 1) throw std::runtime_error("no paper");
    ++pages;
    calls += "P";
  }
  void EndPage() override { calls += "p"; }
  void EndDocument() override { calls += "d"; }
  void Text(int x, int y, const std::wstring& text) override {
    TEXTMETRICW tm = {};
    GetTextMetricsW(dc_, &tm);
    pieces.push_back({pages, x, y, text, GetTextColor(dc_), tm.tmWeight >= FW_BOLD, tm.tmItalic != 0,
                      tm.tmUnderlined != 0});
  }
  std::string calls;
  int pages = 0;
  int failOnPage = 0;
  std::vector<Piece> pieces;

 private:
  HDC dc_;
  SIZE size_;
};

class Printing : public uitest::ControlTest {};

int LineHeight(ui::TextDevice& text, RecordingDevice& device) {
  TEXTMETRICW tm = {};
  text.Write("");
  GetTextMetricsW(device.Dc(), &tm);
  return tm.tmHeight + tm.tmExternalLeading;
}

TEST_F(Printing, PiecesFollowEachOtherInTheirColourAndStyleAndLinesGoDown) {
  RecordingDevice device(2000, 3000);
  {
    ui::TextDevice text(device);
    text.CanvasFont() = ui::Font().Face("MS Sans Serif").Height(-13);
    const int line = LineHeight(text, device);
    text.EndLine();  // an empty first line
    text.Write("   ");
    text.CanvasFont().TextColor(ui::clMaroon).Italic().Underline();
    text.Write("Velmoria - Copyright ©");
    text.EndLine();
    text.CanvasFont().Italic(false).Underline(false).Bold().TextColor(ui::clBlack);
    text.Write("Λήμμα:");
    text.Write("άνθρωπος");
    text.Close();
    ASSERT_EQ(device.pieces.size(), 4u);
    const auto& p = device.pieces;
    EXPECT_EQ(p[0].y, line);
    EXPECT_EQ(p[0].x, 0);
    EXPECT_FALSE(p[0].italic);
    EXPECT_EQ(p[1].y, line);
    EXPECT_GT(p[1].x, 0) << "after the blanks";
    EXPECT_EQ(p[1].text, L"Velmoria - Copyright \u00a9");
    EXPECT_EQ(p[1].color, RGB(128, 0, 0));
    EXPECT_TRUE(p[1].italic && p[1].underline && !p[1].bold);
    EXPECT_EQ(p[2].y, 2 * line);
    EXPECT_TRUE(p[2].bold && !p[2].italic);
    EXPECT_EQ(p[2].color, RGB(0, 0, 0));
    EXPECT_EQ(p[3].y, 2 * line);
    EXPECT_GT(p[3].x, p[2].x);
    EXPECT_EQ(p[3].text, L"\u03ac\u03bd\u03b8\u03c1\u03c9\u03c0\u03bf\u03c2");
  }
  EXPECT_EQ(device.calls, "DPpd") << "closed once, the destructor adds nothing";
}

TEST_F(Printing, ALineWiderThanThePageGoesOnOnTheNextLine) {
  RecordingDevice device(150, 3000);
  ui::TextDevice text(device);
  const int line = LineHeight(text, device);
  const std::string words = "αβγδεζηθικλμνξοπρστυφχψω αβγδεζηθικλμνξοπρστυφχψω";
  text.Write("      ");
  text.Write(words);
  text.EndLine();
  text.Write("τέλος");
  text.Close();
  std::wstring joined;
  int lastY = -1;
  for (const auto& p : device.pieces) {
    if (p.text.find(L'\u03b1') != std::wstring::npos || !joined.empty()) {
      SIZE s;
      GetTextExtentPoint32W(device.Dc(), p.text.c_str(), static_cast<int>(p.text.size()), &s);
      EXPECT_LE(p.x + s.cx, 150) << "nothing beyond the page's width";
    }
    if (p.text != L"      " && p.text != L"\u03c4\u03ad\u03bb\u03bf\u03c2") joined += p.text;
    EXPECT_GE(p.y, lastY);
    lastY = p.y;
  }
  EXPECT_EQ(joined, rt::Widen(words));
  EXPECT_GE(device.pieces.size(), 4u) << "the words took several lines";
  EXPECT_EQ(device.pieces.back().x, 0);
  EXPECT_EQ(device.pieces.back().y, device.pieces[device.pieces.size() - 2].y + line);
}

TEST_F(Printing, AFullPageGoesOnOnANewPage) {
  RecordingDevice probe(2000, 3000);
  int line = 0;
  {
    ui::TextDevice text(probe);
    line = LineHeight(text, probe);
  }
  RecordingDevice device(2000, 5 * line + line / 2);  // room for five lines a page
  {
    ui::TextDevice text(device);
    for (int i = 1; i <= 12; ++i) {
      text.Write("γραμμή " + std::to_string(i));
      text.EndLine();
    }
    EXPECT_EQ(text.PageNumber(), 3);
  }
  ASSERT_EQ(device.pieces.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(device.pieces[i].page, i / 5 + 1) << i;
    EXPECT_EQ(device.pieces[i].y, (i % 5) * line) << i;
  }
  EXPECT_EQ(device.calls, "DPpPpPpd");
}

TEST_F(Printing, AJobThatFailsIsEndedAllTheSame) {
  RecordingDevice device(2000, 100);
  device.failOnPage = 2;
  EXPECT_THROW(
      {
        ui::TextDevice text(device);
        for (int i = 0; i < 20; ++i) {
          text.Write("λέξη");
          text.EndLine();
        }
      },
      std::runtime_error);
  EXPECT_EQ(device.calls, "DPpd") << "the first page ended, the second refused, the job ended";
}

TEST_F(Printing, WithoutAPrinterNothingOpensAndNothingCanBePrinted) {
  RemoveTestPrinter();
  int shown = 0;
  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog& d) {
    ++shown;  // the system's own "install a printer" message, were the dialog shown
    ui::PressDialogButton(d.hwnd, IDOK);
  });
  ui::PrintDialog dialog;
  EXPECT_FALSE(dialog.Execute());
  Pump(50);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(dialog.Error(), static_cast<unsigned long>(PDERR_NODEFAULTPRN));
  EXPECT_EQ(ui::Printer::Get().Dc(), nullptr);
  EXPECT_THROW(ui::TextDevice text, std::runtime_error);
}

TEST_F(Printing, TheDialogsPrinterPrintsPagesIntoTheJobAndCancelChoosesNothing) {
  TestPrinter printer;
  ASSERT_TRUE(printer.ok);
  Scratch scratch("print");
  int dialogs = 0;
  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog& d) {
    ++dialogs;
    ui::PressDialogButton(d.hwnd, IDCANCEL);
  });
  ui::PrintDialog dialog;
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.Error(), 0u) << "cancelled by the user";
  EXPECT_EQ(dialogs, 1);

  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog& d) { ui::PressDialogButton(d.hwnd, IDOK); });
  ASSERT_TRUE(dialog.Execute());
  ASSERT_NE(ui::Printer::Get().Dc(), nullptr);
  const std::string out = scratch.Path("job.ps");
  ui::Printer::Get().OutputFile = out;
  int pages = 0;
  {
    ui::TextDevice text(ui::Printer::Get(), "Velmoria");
    text.CanvasFont() = ui::Font().Face("MS Sans Serif").Height(-13).TextColor(ui::clMaroon).Underline();
    text.Write("      Λήμμα:");
    text.EndLine();
    text.CanvasFont().Underline(false).TextColor(ui::clBlack);
    for (int i = 0; text.PageNumber() < 3; ++i) {
      text.Write("      γραμμή " + std::to_string(i));
      text.EndLine();
    }
    pages = text.PageNumber();
  }
  const std::string job = ReadAll(out);
  EXPECT_NE(job.find("%%Title: Velmoria"), std::string::npos);
  size_t count = 0;
  for (size_t at = job.find("%%Page:"); at != std::string::npos; at = job.find("%%Page:", at + 1)) ++count;
  EXPECT_EQ(count, static_cast<size_t>(pages));
  EXPECT_NE(job.find("%%Pages: 3"), std::string::npos) << "the job was ended";
}

}  // namespace
