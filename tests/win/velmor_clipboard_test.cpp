// The dictionary's clipboard and printing under Wine, on the sample disc: quick translation with
// another program writing the clipboard, the viewer chain around the window, copy from each
// source and paste, and the printout on Wine's PostScript driver printing into a file.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Clipboard.h"
#include "Dialogs.h"
#include "Printer.h"
#include "Program.h"
#include "Scratch.h"
#include "TestPrinter.h"
#include "VelmorTest.h"

namespace {

using namespace velmortest;
using uitest::Pump;
using uitest::PumpUntil;

// Another program puts the text on the clipboard; true when it did.
bool CopyInAnotherProgram(const std::wstring& text) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring folder(self);
  folder.resize(folder.find_last_of(L'\\') + 1);
  std::wstring command = L"\"" + folder + L"clip_writer.exe\" \"" + text + L"\"";
  STARTUPINFOW si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
  const bool ended = PumpUntil([&] { return WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0; }, 10000);
  DWORD code = 99;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return ended && code == 0;
}

// A viewer of the chain besides the dictionary: counts what reaches it and passes it on.
class OtherViewer : public ui::Form {
 public:
  OtherViewer() : Form(uitest::PlainLayout()) {
    AddMessageHandler(WM_DRAWCLIPBOARD, [this](WPARAM, LPARAM) -> LRESULT {
      ++drawn;
      chain.PassDraw();
      return 0;
    });
    AddMessageHandler(WM_CHANGECBCHAIN, [this](WPARAM wp, LPARAM lp) -> LRESULT {
      chain.ChainChanged(wp, lp);
      return 0;
    });
  }
  ui::ClipboardViewer chain;
  int drawn = 0;
};

void PutPicture() {
  ui::ClipboardLock lock;
  ASSERT_TRUE(lock.Opened());
  EmptyClipboard();
  HDC screen = GetDC(nullptr);
  SetClipboardData(CF_BITMAP, CreateCompatibleBitmap(screen, 8, 8));
  ReleaseDC(nullptr, screen);
}

TEST_F(Velmor, QuickTranslationLooksUpWhatOtherProgramsCopyAndComesBack) {
  auto f = Open();
  OtherViewer tail;
  tail.chain.Join(tail.Handle());
  ui::Clipboard::SetText("μένει;");
  ui::Application& app = ui::Application::Get();
  app.SetMainForm(f.get());  // as the program makes it
  app.OnDeactivate();
  EXPECT_FALSE(app.Minimized()) << "deactivation minimises only while quick translation is on";

  f->AutoTranslate_Button.Click();
  EXPECT_TRUE(f->AutoTranslating());
  EXPECT_FALSE(ui::Clipboard::HasText()) << "switching on empties the clipboard";
  EXPECT_EQ(app.Title(), "Γρήγορη Μετάφραση - Velmoria");
  EXPECT_EQ(f->Caption(), "Velmoria - Γρήγορη Μετάφραση");
  EXPECT_EQ(f->AutoTranslate_Button.Hint, "Τερματισμός Γρήγορης Μετάφρασης");
  EXPECT_EQ(f->AutoTranslate_Button.Glyph().Pixel(18, 18), f->CancelAutoTrImage.GetPicture().Pixel(18, 18));
  EXPECT_EQ(FindWindowW(nullptr, L"Velmoria"), nullptr) << "the caption differs while on";
  EXPECT_EQ(f->Clipboard.NextClipboardViewer(), tail.Handle());
  Pump(20);
  EXPECT_EQ(f->Entry_Text.Text(), "") << "joining with an empty clipboard changes nothing";

  // Copied in another program while minimised: looked up, the window back, the chain served.
  app.OnDeactivate();
  Pump(20);
  ASSERT_TRUE(app.Minimized());
  const int before = tail.drawn;
  ASSERT_TRUE(CopyInAnotherProgram(L"cat"));
  ASSERT_TRUE(PumpUntil([&] { return f->Entry_Text.Text() == "cat"; }));
  Pump(20);
  EXPECT_FALSE(app.Minimized());
  EXPECT_EQ(f->Entry_Label.Text(), "cat");
  EXPECT_EQ(f->Description_Text.Text(), BuiltInText(Record(*f, 0)));
  EXPECT_GT(tail.drawn, before) << "passed on to the next viewer";
  ASSERT_TRUE(CopyInAnotherProgram(L"ανθρωπιά"));
  ASSERT_TRUE(PumpUntil([&] { return f->Entry_Text.Text() == "ανθρωπιά"; }));
  ASSERT_GT(f->Entries_List.Count(), 0);
  EXPECT_EQ(f->Entries_List.Item(0), "ανθρωπιά");

  // A picture changes nothing, and still reaches the next viewer.
  const int beforePicture = tail.drawn;
  PutPicture();
  ASSERT_TRUE(PumpUntil([&] { return tail.drawn > beforePicture; }));
  EXPECT_EQ(f->Entry_Text.Text(), "ανθρωπιά");

  // The Copy button's own copy is not looked up; a keyboard copy inside the dictionary is.
  Retype(*f, L"catz");
  ASSERT_EQ(f->Entries_List.Item(0), "cat");
  f->Copy_Button.Click();
  Pump(20);
  EXPECT_EQ(ui::Clipboard::GetText(), "cat");
  EXPECT_EQ(f->Entry_Text.Text(), "catz");
  Retype(*f, L"cat");
  f->Description_Text.SetFocus();
  const std::string text = f->Description_Text.Text();
  const size_t word = text.find_first_of(" \r,;.");
  ASSERT_NE(word, std::string::npos);
  f->Description_Text.SetSelection(0, static_cast<int>(word));
  SendMessageW(f->Description_Text.Handle(), WM_CHAR, 3, 1);  // Ctrl+C
  ASSERT_TRUE(PumpUntil([&] { return f->Entry_Text.Text() == text.substr(0, word); }));

  // A viewer that leaves: the one after the dictionary, then the dictionary's next viewer.
  OtherViewer last;
  last.chain.Join(last.Handle());  // last -> dictionary -> tail
  OtherViewer head;
  head.chain.Join(head.Handle());  // head -> last -> dictionary -> tail
  last.chain.Leave();
  Pump(20);
  EXPECT_EQ(head.chain.Next(), f->Handle());
  EXPECT_EQ(f->Clipboard.NextClipboardViewer(), tail.Handle()) << "not its next viewer: passed on";
  tail.chain.Leave();
  Pump(20);
  EXPECT_EQ(f->Clipboard.NextClipboardViewer(), nullptr);

  f->AutoTranslate_Button.Click();
  EXPECT_FALSE(f->AutoTranslating());
  EXPECT_EQ(app.Title(), "Velmoria");
  EXPECT_EQ(f->Caption(), "Velmoria");
  EXPECT_EQ(f->AutoTranslate_Button.Hint, "Γρήγορη Μετάφραση");
  EXPECT_EQ(f->AutoTranslate_Button.Glyph().Pixel(18, 18), f->AutoTrImage.GetPicture().Pixel(18, 18));
  EXPECT_FALSE(f->Clipboard.Viewer().Joined());
  app.OnDeactivate();
  EXPECT_FALSE(app.Minimized());
  head.chain.Leave();
  f->Hide();
  app.SetMainForm(nullptr);
}

TEST_F(Velmor, CopyTakesTheTextOfTheControlEnteredLastAndPasteReplacesTheSearchText) {
  auto f = Open();
  Retype(*f, L"cat");
  const std::string entry = f->Description_Text.Text();
  const size_t lineEnd = entry.find("\r\n");
  ASSERT_NE(lineEnd, std::string::npos) << "an entry of several lines";
  enum Source { Pane, PaneSelection, PaneTwoLines, ListItem, Search, SearchSelection, EmptySearch };
  struct Case {
    Source source;
    std::string copied;  // "": the clipboard unchanged
  };
  const Case cases[] = {
      {Pane, entry},
      {PaneSelection, entry.substr(1, 3)},
      {PaneTwoLines, entry.substr(0, lineEnd + 4)},
      {ListItem, "cat"},
      {Search, "cat"},
      {SearchSelection, "ca"},
      {EmptySearch, ""},
  };
  for (const Case& c : cases) {
    const int at = static_cast<int>(&c - cases);
    ui::Clipboard::SetText("πριν");
    Retype(*f, L"cat");
    switch (c.source) {
      case Pane:
      case PaneSelection:
      case PaneTwoLines:
        f->Description_Text.SetFocus();
        if (c.source == PaneSelection) f->Description_Text.SetSelection(1, 3);
        if (c.source == PaneTwoLines) f->Description_Text.SetSelection(0, static_cast<int>(lineEnd + 4));
        break;
      case ListItem:
        f->Entries_List.SetFocus();
        f->Entry_Text.SetFocus();  // the search box entered last, an item still selected
        break;
      case Search:
      case SearchSelection:
        f->Entries_List.SetItemIndex(-1);
        f->Entry_Text.SetFocus();
        f->Entry_Text.SetSelection(0, c.source == SearchSelection ? 2 : 0);
        break;
      case EmptySearch:
        f->Entry_Text.SetText("");
        f->Entries_List.SetItemIndex(-1);
        f->Entry_Text.SetFocus();
        break;
    }
    f->Copy_Button.Click();
    Pump(10);
    EXPECT_EQ(ui::Clipboard::GetText(), c.copied.empty() ? "πριν" : c.copied) << "case " << at;
    if (c.source == Pane) { EXPECT_EQ(f->Description_Text.SelLength(), 0) << "the selection removed"; }
    if (c.source == Search) { EXPECT_EQ(f->Entry_Text.SelLength(), 0) << "the selection removed"; }
    if (EnglishLayout) { EXPECT_EQ(GetKeyboardLayout(0), EnglishLayout) << "case " << at; }
  }

  // Paste: the clipboard's text, or nothing, in the search box, which has the focus.
  f->Description_Text.SetFocus();
  ui::Clipboard::SetText("dog");
  f->Paste_Button.Click();
  EXPECT_EQ(f->Entry_Text.Text(), "dog");
  EXPECT_TRUE(f->Entry_Text.Focused());
  EXPECT_EQ(f->LastEntered(), "ENTRY_TEXT");
  EXPECT_EQ(f->Entries_List.Item(0), "dog") << "looked up";
  ui::Clipboard::Clear();
  f->Paste_Button.Click();
  EXPECT_EQ(f->Entry_Text.Text(), "");
  f->Hide();
}

}  // namespace

namespace {

int PageCount(const std::string& job) {
  int count = 0;
  for (size_t at = job.find("%%Page:"); at != std::string::npos; at = job.find("%%Page:", at + 1)) ++count;
  return count;
}

TEST_F(Velmor, PrintingSendsTheSelectedEntryToTheChosenPrinter) {
  TestPrinter printer;
  ASSERT_TRUE(printer.ok);
  Scratch scratch("velmor_print");
  int dialogs = 0;
  int answer = IDCANCEL;
  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog& d) {
    ++dialogs;
    ui::PressDialogButton(d.hwnd, answer);
  });
  auto f = Open();
  f->Print_Button.Click();
  EXPECT_EQ(dialogs, 0) << "no item selected: not even the dialog";

  Retype(*f, L"cat");
  const std::string out = scratch.Path("job.ps");
  ui::Printer::Get().OutputFile = out;
  f->Print_Button.Click();
  EXPECT_EQ(dialogs, 1);
  EXPECT_FALSE(rt::FileExists(out)) << "cancelled: nothing printed";

  answer = IDOK;
  f->Print_Button.Click();
  ASSERT_TRUE(rt::FileExists(out));
  std::string job = ReadAll(out);
  EXPECT_EQ(PageCount(job), 1);
  EXPECT_NE(job.find("%%Pages: 1"), std::string::npos) << "the job was ended";

  // A long entry runs onto a second page.
  std::string longText;
  for (int i = 1; i <= 90; ++i) longText += "γραμμή " + std::to_string(i) + "\r\n";
  f->Description_Text.SetText(longText);
  f->Print_Button.Click();
  job = ReadAll(out);
  EXPECT_GE(PageCount(job), 2);
  EXPECT_NE(job.find("%%Pages: "), std::string::npos);
  ui::Application::Get().SetDialogHook(nullptr);
  f->Hide();
}

}  // namespace
