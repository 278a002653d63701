// The dictionary's clipboard and printing under Wine, on the sample disc: quick translation with
// another program writing the clipboard, the viewer chain around the window, copy from each
// source and paste, and the printout on Wine's PostScript driver printing into a file.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Clipboard.h"
#include "Dialogs.h"
#include "Printer.h"
#include "Program.h"
#include "Scratch.h"
#include "TestPrinter.h"
#include "VelmorTest.h"
#include "Win32Text.h"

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

// The character a PostScript glyph name stands for (the standard names and "uniXXXX"); 0 when
// the name is unknown.
wchar_t GlyphChar(const std::string& name) {
  static const std::map<std::string, wchar_t> names = [] {
    std::map<std::string, wchar_t> m = {
        {"space", L' '}, {"colon", L':'}, {"hyphen", L'-'}, {"period", L'.'}, {"comma", L','},
        {"semicolon", L';'}, {"parenleft", L'('}, {"parenright", L')'}, {"copyright", L'\u00a9'},
        {"asterisk", L'*'}, {"slash", L'/'}, {"quotesingle", L'\''}, {"exclam", L'!'}, {"question", L'?'},
        {"sigma1", L'\u03c2'}, {"tonos", L'\u0384'}};
    const char* digits[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    for (int d = 0; d < 10; ++d) m[digits[d]] = static_cast<wchar_t>(L'0' + d);
    const char* greek[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta",
                           "iota", "kappa", "lambda", "mu", "nu", "xi", "omicron", "pi", "rho", "",
                           "sigma", "tau", "upsilon", "phi", "chi", "psi", "omega"};
    for (int i = 0; i < 25; ++i) {
      if (!*greek[i]) continue;
      std::string capital = greek[i];
      capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
      m[greek[i]] = static_cast<wchar_t>(0x03b1 + i);
      m[capital] = static_cast<wchar_t>(0x0391 + i);
    }
    const std::pair<const char*, wchar_t> accented[] = {
        {"alphatonos", L'\u03ac'}, {"epsilontonos", L'\u03ad'}, {"etatonos", L'\u03ae'}, {"iotatonos", L'\u03af'},
        {"omicrontonos", L'\u03cc'}, {"upsilontonos", L'\u03cd'}, {"omegatonos", L'\u03ce'},
        {"iotadieresis", L'\u03ca'}, {"upsilondieresis", L'\u03cb'}, {"iotadieresistonos", L'\u0390'},
        {"upsilondieresistonos", L'\u03b0'}, {"Alphatonos", L'\u0386'}, {"Epsilontonos", L'\u0388'},
        {"Etatonos", L'\u0389'}, {"Iotatonos", L'\u038a'}, {"Omicrontonos", L'\u038c'},
        {"Upsilontonos", L'\u038e'}, {"Omegatonos", L'\u038f'}};
    for (const auto& a : accented) m[a.first] = a.second;
    return m;
  }();
  if (name.size() == 1 && isalpha(static_cast<unsigned char>(name[0]))) return static_cast<wchar_t>(name[0]);
  if (name.size() == 7 && name.compare(0, 3, "uni") == 0) {
    // The driver may draw a blank and a hyphen with the glyphs of their non-breaking and soft forms.
    const auto ch = static_cast<wchar_t>(std::stoul(name.substr(3), nullptr, 16));
    return ch == L'\u00a0' ? L' ' : ch == L'\u00ad' ? L'-' : ch;
  }
  const auto it = names.find(name);
  return it == names.end() ? 0 : it->second;
}

// The printed lines of a job from Wine's PostScript driver, read back from its drawing commands:
// each "x y moveto" with a new y starts a line, each "/name glyphshow" adds its character; the
// text in code page 1253, '#' for a glyph that has no known name. Lines that print nothing leave
// no trace.
std::vector<std::string> PrintedLines(const std::string& job) {
  std::vector<std::wstring> lines;
  std::istringstream in(job);
  std::string line;
  std::string lastY;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string a, b, c;
    words >> a >> b >> c;
    if (c == "moveto" && !a.empty() && isdigit(static_cast<unsigned char>(a[0]))) {
      if (b != lastY || lines.empty()) lines.emplace_back();
      lastY = b;
    } else if (b == "glyphshow" && a.size() > 1 && a[0] == '/' && !lines.empty()) {
      const wchar_t ch = GlyphChar(a.substr(1));
      lines.back() += ch ? ch : L'#';
    }
  }
  std::vector<std::string> out;
  for (const std::wstring& l : lines) out.push_back(rt::Narrow(l));
  return out;
}

int PageCount(const std::string& job) {
  int count = 0;
  for (size_t at = job.find("%%Page:"); at != std::string::npos; at = job.find("%%Page:", at + 1)) ++count;
  return count;
}

// The printout of an entry as its lines are read back: the heading, the headword, the label,
// then the pane's lines (an empty last one left out), each after its leading blanks.
Lines Printout(const std::string& headword, const std::string& label, const Lines& pane) {
  Lines out = {std::string("   ") + PrintHeading, "      Λήμμα:   " + headword, "      " + label};
  for (size_t i = 0; i < pane.size(); ++i)
    if (i + 1 < pane.size() || !pane[i].empty()) out.push_back("      " + pane[i]);
  return out;
}

class VelmorPrinting : public Velmor {
 protected:
  void SetUp() override {
    Velmor::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(printer_.ok);
    out_ = scratch_.Path("job.ps");
    ui::Printer::Get().OutputFile = out_;
    ui::Application::Get().SetDialogHook([this](const ui::OpenDialog& d) {
      ++dialogs_;
      ui::PressDialogButton(d.hwnd, answer_);
    });
    ui::Application::Get().OnException = [this](const std::string& text) { reported_ += text; };
  }
  void TearDown() override {
    ui::Application::Get().SetDialogHook(nullptr);
    ui::Application::Get().OnException = nullptr;
    Velmor::TearDown();
  }
  // Prints through the button; the job's text lines, empty when nothing was printed.
  Lines Print(TMainLex& f) {
    DeleteFileW(rt::Widen(out_).c_str());
    f.Print_Button.Click();
    return rt::FileExists(out_) ? PrintedLines(ReadAll(out_)) : Lines{};
  }
  TestPrinter printer_;
  Scratch scratch_{"velmor_print"};
  std::string out_, reported_;
  int dialogs_ = 0;
  int answer_ = IDOK;
};

TEST_F(VelmorPrinting, TheSelectedEntryPrintsItsHeadingHeadwordLabelAndLinesInOrder) {
  auto f = Open();
  answer_ = IDCANCEL;
  EXPECT_EQ(Print(*f), Lines{});
  EXPECT_EQ(dialogs_, 0) << "no item selected: not even the dialog";

  Retype(*f, L"cat");
  EXPECT_EQ(Print(*f), Lines{});
  EXPECT_EQ(dialogs_, 1);
  EXPECT_FALSE(rt::FileExists(out_)) << "cancelled: nothing printed";

  answer_ = IDOK;
  const Lines pane = f->Description_Text.Lines();
  ASSERT_GT(pane.size(), 1u);
  EXPECT_EQ(Print(*f), Printout("cat", "Ελληνική Ερμηνεία", pane));
  const std::string job = ReadAll(out_);
  EXPECT_EQ(PageCount(job), 1);
  EXPECT_NE(job.find("%%Pages: 1"), std::string::npos) << "the job was ended";

  // Greek: the other label. Selected but not shown: the headword, no lines.
  Retype(*f, L"ανθρωπιά");
  EXPECT_EQ(Print(*f), Printout("ανθρωπιά", "Αγγλική Ερμηνεία", f->Description_Text.Lines()));
  Retype(*f, L"catz");
  ASSERT_EQ(f->Entries_List.ItemIndex(), 0);
  ASSERT_EQ(f->Description_Text.Text(), "");
  EXPECT_EQ(Print(*f), Printout("cat", "Ελληνική Ερμηνεία", {}));

  // A long paragraph is printed broken where the pane breaks it; a long entry takes a second page.
  std::string paragraph;
  for (int i = 0; i < 40; ++i) paragraph += "λέξη" + std::to_string(i) + " ";
  std::string text = paragraph + "\r\n";
  for (int i = 1; i <= 90; ++i) text += "γραμμή " + std::to_string(i) + "\r\n";
  f->Description_Text.SetText(text);
  const Lines longPane = f->Description_Text.Lines();
  ASSERT_GT(longPane.size(), 92u) << "the paragraph wrapped";
  EXPECT_EQ(Print(*f), Printout("cat", "Ελληνική Ερμηνεία", longPane));
  EXPECT_EQ(PageCount(ReadAll(out_)), 2);
  EXPECT_EQ(reported_, "");
  f->Hide();
}

TEST_F(VelmorPrinting, UserEntriesPrintTheirHeadwordUnmarkedFromTheIndexOfTheirLanguage) {
  int catNumber = 0, greekNumber = 0;
  {
    auto f = Open();
    Retype(*f, L"cat");
    catNumber = Record(*f, 0).Number;
    Retype(*f, L"ανθρωπιά");
    greekNumber = Record(*f, 0).Number;
    f->Hide();
  }
  Scratch user("velmor_user");
  const std::string en = "Η δική μου γάτα.", el = "My own word.";
  WriteAll(user.Path("VelmorC.tbo"), ScrambleText(en, 0));
  WriteAll(user.Path("VelmorHC.tbo"), ScrambleText(el, 0));
  WriteAll(user.Path("VelmorIC.tbo"),
           ScrambleText(UserIndexLine(catNumber, 60001, "catzilla", 1, static_cast<int>(en.size()), ""), 0) + "\r\n");
  WriteAll(user.Path("VelmorHIC.tbo"),
           ScrambleText(UserIndexLine(greekNumber, 60001, "γατούλα", 1, static_cast<int>(el.size()), ""), 0) + "\r\n");
  TMainLex f;
  EnglishCustomData = user.Path("VelmorC.tbo");
  EnglishCustomIndex = user.Path("VelmorIC.tbo");
  GreekCustomData = user.Path("VelmorHC.tbo");
  GreekCustomIndex = user.Path("VelmorHIC.tbo");
  f.ShowForm();
  f.FillEntriesList(ListMode, 0, CategoryFilter, true);
  ASSERT_EQ(f.Entries_List.Items(), (Lines{"catzilla *", "γατούλα *"}));
  ASSERT_EQ(f.CurrentLanguage(), Language::English);
  struct Case {
    int item;
    const char* headword;
    const char* label;
  };
  for (const Case& c : {Case{0, "catzilla", "Ελληνική Ερμηνεία"}, Case{1, "γατούλα", "Αγγλική Ερμηνεία"}}) {
    f.Entries_List.SetItemIndex(c.item);
    f.ShowEntry(c.item);
    EXPECT_EQ(Print(f), Printout(c.headword, c.label, f.Description_Text.Lines())) << c.headword;
  }
  f.Hide();
}

TEST_F(VelmorPrinting, AJobThatCannotStartEndsSilentlyAndTheNextPrintsNormally) {
  auto f = Open();
  Retype(*f, L"cat");
  ui::Printer::Get().OutputFile = scratch_.Path("no such folder\\job.ps");
  f->Print_Button.Click();
  EXPECT_EQ(dialogs_, 1);
  EXPECT_EQ(reported_, "") << "no failure shows a message";
  ui::Printer::Get().OutputFile = out_;
  EXPECT_EQ(Print(*f), Printout("cat", "Ελληνική Ερμηνεία", f->Description_Text.Lines()));
  EXPECT_NE(ReadAll(out_).find("%%Pages: 1"), std::string::npos);
  f->Hide();
}

}  // namespace
