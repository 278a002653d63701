// The real Velmor.exe, run from a copy of the sample disc, driven from this process with real
// clicks and keys as a user drives it, while this process plays the other programs around it:
// the user's own entries across restarts (from a copy in a Greek-named folder, closed between
// the steps; what it stored must be there when it starts again), damaged user files (every
// built-in entry still answers, and a change is refused with the files kept), the entry list read
// as a screen reader reads it, and quick translation with this process writing the clipboard,
// switched to, and a clipboard viewer ahead of the dictionary.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Clipboard.h"
#include "Files.h"
#include "Fixtures.h"
#include "Folders.h"
#include "Form.h"
#include "ListScans.h"
#include "MainData.h"
#include "MainLex.h"
#include "Program.h"
#include "Scratch.h"
#include "Text1253.h"
#include "UiTestForm.h"
#include "UserFiles.h"
#include "WendleLib.h"
#include "Win32Text.h"

namespace {

namespace L = forms::MainLex;

constexpr int kWaitMs = 10000;
constexpr char kQuickTranslationCaption[] = "Velmoria - Γρήγορη Μετάφραση";
// The user-entries button's centre, the search box's and the entry pane's, in the main window's
// client area.
constexpr POINT kCustomEntriesButton = {392 + 22, 2 + 19};
constexpr POINT kSearchBox = {9 + 97, 56 + 9};
constexpr POINT kEntryPane = {212 + 187, 82 + 114};
// The menu's items, counted from 1 as the arrow key reaches them.
enum MenuItem { kInsertItem = 2, kModifyItem = 3, kDeleteItem = 4 };

// Waits (dispatching what this process has) until done() holds or `ms` have passed.
template <class F>
bool WaitUntil(F done, int ms = kWaitMs) { return uitest::PumpUntil(done, ms); }

std::string WindowText(HWND w) {
  const LRESULT length = SendMessageW(w, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT got = SendMessageW(w, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(got));
  return rt::Narrow(text);
}

struct ChildSearch {
  std::string cls;
  const std::function<bool(HWND)>* match;
  HWND found;
};
BOOL CALLBACK VisitChild(HWND c, LPARAM p) {
  auto* s = reinterpret_cast<ChildSearch*>(p);
  if (Program::ClassName(c) != s->cls || !(*s->match)(c)) return TRUE;
  s->found = c;
  return FALSE;
}
// The first window below `parent` of the class that `match` accepts.
HWND Child(HWND parent, const wchar_t* cls, const std::function<bool(HWND)>& match) {
  ChildSearch search{rt::Narrow(cls), &match, nullptr};
  EnumChildWindows(parent, VisitChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}
bool MultiLine(HWND w) { return (GetWindowLongW(w, GWL_STYLE) & ES_MULTILINE) != 0; }
HWND Edit(HWND parent, bool multiLine) {
  return Child(parent, L"Edit", [=](HWND c) { return MultiLine(c) == multiLine; });
}
HWND Button(HWND parent, const std::string& caption) {
  return Child(parent, L"Button", [&](HWND c) { return Program::Text(c) == caption; });
}

// The visible edit below `parent` at a screen point.
HWND EditAt(HWND parent, POINT screen) {
  return Child(parent, L"Edit", [&](HWND c) {
    RECT r;
    return IsWindowVisible(c) && GetWindowRect(c, &r) && PtInRect(&r, screen);
  });
}
// A pop-up menu on the screen.
bool MenuOpen() {
  const HWND menu = FindWindowW(L"#32768", nullptr);
  return menu && IsWindowVisible(menu);
}

// A file the reader wrote (UTF-8) in the program's code page.
std::string FromUtf8(const std::string& bytes) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), n);
  return rt::Narrow(wide);
}

POINT Centre(HWND w) {
  RECT r;
  GetWindowRect(w, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}
// A control's centre in its window's client area, from the window's layout.
POINT Centre(const ui::Props& control) {
  const ui::Bounds& b = control.bounds;
  return {b.left + b.width / 2, b.top + b.height / 2};
}
// The mouse moved onto the point, then clicked there. (A click sent without the move is now and
// then taken where Wine still believes the cursor to be, and lost.)
void ClickAt(POINT screen) {
  uitest::MouseMoveTo(screen);
  uitest::MouseClickAt(screen, false);
  Sleep(100);
}
// Characters as the keyboard gives them, whatever the layout: one key press each.
void TypeKeys(const std::string& text) {
  for (wchar_t c : rt::Widen(text)) {
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wScan = in[1].ki.wScan = c;
    in[0].ki.dwFlags = KEYEVENTF_UNICODE;
    in[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
  }
  Sleep(100);
}

// The dictionary as a user runs it: started from its folder, its main window in front.
class Dictionary {
 public:
  explicit Dictionary(const std::string& dir) : program_(dir + "\\Velmor.exe", "", dir) {
    main_ = program_.WaitForWindowTitled("Velmoria");
    if (main_) Front();
  }
  ~Dictionary() { Close(); }  // a program still running then is ended by force
  HWND Main() const { return main_; }

  void Front() const {
    SetForegroundWindow(main_);
    WaitUntil([this] { return GetForegroundWindow() == main_; }, 2000);
  }
  // A window of the program's with the title, once visible.
  HWND WaitForTitled(const std::string& title) const { return program_.WaitForWindowTitled(title); }

  // The menu of the user-entries button, opened by a click, and one of its items chosen by keys.
  bool Choose(MenuItem item) const {
    Front();
    ClickAt(uitest::OnScreen(main_, kCustomEntriesButton.x, kCustomEntriesButton.y));
    if (!WaitUntil(MenuOpen)) {
      ADD_FAILURE() << "the menu did not open";
      return false;
    }
    for (int i = 0; i < item; ++i) uitest::KeyInput(VK_DOWN);
    uitest::KeyInput(VK_RETURN);
    return true;
  }
  // A real click on a control of the main window, found by its place in the layout.
  void Click(const ui::Props& control) const {
    const POINT at = Centre(control);
    ClickAt(uitest::OnScreen(main_, at.x, at.y));
  }
  HWND SearchBox() const { return EditAt(main_, uitest::OnScreen(main_, kSearchBox.x, kSearchBox.y)); }
  // The entry pane: the one edit of several lines.
  HWND Pane() const { return Edit(main_, true); }
  HWND List() const { return Child(main_, L"ListBox", [](HWND) { return true; }); }

  // A word typed into the search box in place of what it held (an empty one deletes it); true
  // when the box holds it.
  bool Type(const std::string& word) const {
    Front();
    const POINT at = uitest::OnScreen(main_, kSearchBox.x, kSearchBox.y);
    ClickAt(at);
    const HWND box = EditAt(main_, at);
    SendMessageW(box, EM_SETSEL, 0, -1);
    if (word.empty()) uitest::KeyInput(VK_DELETE);
    else TypeKeys(word);
    return WaitUntil([&] { return WindowText(box) == word; }, 3000);
  }
  // A word typed into the search box, replacing what it held; then what the entry pane shows.
  std::string LookUp(const std::string& word) const {
    if (!Type(word)) ADD_FAILURE() << "the search box did not take the word";
    const HWND pane = EditAt(main_, uitest::OnScreen(main_, kEntryPane.x, kEntryPane.y));
    std::string shown;
    // The look-up runs as the box changes: the pane settles within a moment.
    WaitUntil([&] { return !(shown = WindowText(pane)).empty(); }, 1000);
    return shown;
  }
  // The items of the entry list, as another program counts them.
  int ListCount() const {
    return static_cast<int>(SendMessageW(List(), LB_GETCOUNT, 0, 0));
  }
  // The text of a message box of the program's once it is shown; empty when none came.
  std::string MessageShown() const {
    const HWND box = program_.WaitForWindow([](HWND w) { return Program::ClassName(w) == "#32770"; });
    if (!box) return "";
    const HWND text = Child(box, L"Static", [](HWND c) { return !Program::Text(c).empty(); });
    return text ? WindowText(text) : "";
  }
  // The message box answered with Enter once it has the keyboard; true when it is gone. (Enter
  // pressed before the box is active is lost, and the box stays in the way of what follows.)
  bool AnswerMessage() const {
    const HWND box = program_.WaitForWindow([](HWND w) { return Program::ClassName(w) == "#32770"; });
    if (!box) return false;
    WaitUntil([&] { return GetForegroundWindow() == box; }, 3000);
    uitest::KeyInput(VK_RETURN);
    return WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); });
  }
  // Quick translation switched on by a click on its button; true when the caption says so.
  bool SwitchQuickTranslationOn() const {
    Front();
    Click(L::AutoTranslate_Button());
    return WaitUntil([this] { return Program::Text(main_) == kQuickTranslationCaption; });
  }
  // The window's outer width changed so that the entry pane, which follows it, is `width` wide.
  bool SetPaneWidth(int width) const {
    RECT window, pane;
    GetWindowRect(main_, &window);
    GetWindowRect(Pane(), &pane);
    SetWindowPos(main_, nullptr, 0, 0, window.right - window.left + width - (pane.right - pane.left),
                 window.bottom - window.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return WaitUntil([&] { return GetWindowRect(Pane(), &pane) && pane.right - pane.left == width; }, 3000);
  }
  // WM_CLOSE, as the window's close box sends it; true when the program ended.
  bool Close() {
    if (!main_) return true;
    PostMessageW(main_, WM_CLOSE, 0, 0);
    main_ = nullptr;
    return program_.Ended(kWaitMs);
  }

 private:
  Program program_;
  HWND main_ = nullptr;
};

// The editor, open: a headword (when given) and a text typed in place of what its fields held,
// then its accept button clicked. False when it did not open or did not close.
bool FillEditor(const Dictionary& d, const char* caption, const std::string* headword, const std::string& text) {
  const HWND editor = d.WaitForTitled(caption);
  if (!editor) {
    ADD_FAILURE() << "the editor did not open";
    return false;
  }
  if (headword) {
    const HWND field = Edit(editor, false);
    ClickAt(Centre(field));
    SendMessageW(field, EM_SETSEL, 0, -1);
    TypeKeys(*headword);
  }
  const HWND memo = Edit(editor, true);
  ClickAt(Centre(memo));
  SendMessageW(memo, EM_SETSEL, 0, -1);
  TypeKeys(text);
  HWND ok = Button(editor, "Εισαγωγή");
  if (!ok) ok = Button(editor, "Ok");
  if (!ok) {
    ADD_FAILURE() << "no accept button";
    return false;
  }
  ClickAt(Centre(ok));
  if (WaitUntil([&] { return !IsWindow(editor); })) return true;
  ADD_FAILURE() << "the editor stayed open";
  return false;
}

// A copy of the sample disc in the folder `name` of the scratch folder; its path.
std::string CopyOfDisc(const Scratch& s, const std::string& name) {
  const std::string disc = s.Path(name);
  std::filesystem::copy(std::filesystem::path(rt::Widen(SAMPLE_DISC)), std::filesystem::path(rt::Widen(disc)),
                        std::filesystem::copy_options::recursive);
  return disc;
}

class VelmorProgram : public testing::Test {
 protected:
  void SetUp() override {
    ui::Application::Get().Initialize();  // for the windows of the other programs this process plays
    windowsIni_ = rt::WindowsDir(WindowsDirCapacity) + "\\Velmor.ini";
    rt::RemoveFile(windowsIni_);
  }
  void TearDown() override { rt::RemoveFile(windowsIni_); }
  std::string windowsIni_;
};

// A user's entries, one English and one Greek, stored from a copy of the disc; the program closed
// and started again shows both; one changed and the other deleted, and after the next start the
// change is there and the deleted one is not.
TEST_F(VelmorProgram, TheUsersEntriesOutliveARestart) {
  Scratch s("Λεξικό από δίσκο");
  const std::string disc = CopyOfDisc(s, "Ο δίσκος μου"), folder = s.Path("Τα Λήμματά μου");
  // The disc's own program is read-only: it asks where the user's entries go.
  rt::SetAttributes(disc + "\\Velmor.exe", rt::kAttrReadOnly);
  const std::string english = "catamount", greek = "καλημερισμός";
  const std::string englishText = "A wild cat of the mountains.", greekText = "Ο χαιρετισμός «καλημέρα».";

  {
    Dictionary d(disc);
    ASSERT_NE(d.Main(), nullptr);
    // The first entry: the folder question, answered with a folder typed in, then the editor.
    ASSERT_TRUE(d.Choose(kInsertItem));
    const HWND question = d.WaitForTitled("Επιλογή φακέλου για επεξεργασμένα λήμματα");
    ASSERT_NE(question, nullptr);
    const HWND dirEdit = Edit(question, false);
    ClickAt(Centre(dirEdit));
    SendMessageW(dirEdit, EM_SETSEL, 0, -1);
    TypeKeys(folder);
    ClickAt(Centre(Button(question, "OK")));
    ASSERT_TRUE(FillEditor(d, "Εισαγωγή Νέου Λήμματος", &english, englishText));
    ASSERT_TRUE(d.Choose(kInsertItem));
    ASSERT_TRUE(FillEditor(d, "Εισαγωγή Νέου Λήμματος", &greek, greekText));
    EXPECT_EQ(d.LookUp(english), englishText);
    EXPECT_TRUE(d.Close());
  }
  ASSERT_TRUE(rt::FileExists(windowsIni_));
  EXPECT_EQ(ReadAll(windowsIni_), folder + "\r\n");
  for (const char* file : {"VelmorIC.tbo", "VelmorC.tbo", "VelmorHIC.tbo", "VelmorHC.tbo"})
    EXPECT_TRUE(rt::FileExists(folder + "\\" + file)) << file;

  const std::string changed = "A puma, also called a cougar.";
  {
    Dictionary d(disc);
    ASSERT_NE(d.Main(), nullptr);
    EXPECT_EQ(d.LookUp(greek), greekText);
    EXPECT_EQ(d.LookUp(english), englishText);
    ASSERT_TRUE(d.Choose(kModifyItem));
    ASSERT_TRUE(FillEditor(d, "Μεταβολή Λήμματος", nullptr, changed));
    EXPECT_EQ(d.LookUp(greek), greekText);
    // The delete question, answered with Enter: its default button is Yes.
    ASSERT_TRUE(d.Choose(kDeleteItem));
    const HWND question = d.WaitForTitled("Επιβεβαίωση Διαγραφής");
    ASSERT_NE(question, nullptr);
    uitest::KeyInput(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(question); }));
    EXPECT_TRUE(d.Close());
  }
  {
    Dictionary d(disc);
    ASSERT_NE(d.Main(), nullptr);
    EXPECT_EQ(d.LookUp(english), changed);
    EXPECT_EQ(d.LookUp(greek), "") << "deleted";
    EXPECT_TRUE(d.Close());
  }
}

// The entry list as another program reads it, a screen reader's way: the reader asks the running
// dictionary's list box for its count and then for each item's length and text. It must get
// every item as the list shows it, a user entry with its " *", for an English and a Greek
// look-up: the lists the look-up itself makes from the same files.
TEST_F(VelmorProgram, AnotherProgramReadsTheEntryListAsShown) {
  Scratch s("Ο αναγνώστης της λίστας");
  const std::string disc = CopyOfDisc(s, "δίσκος");
  // A writable copy (an installed one) keeps the user's entries in its own Data folder.
  rt::SetAttributes(disc + "\\Velmor.exe", 0);
  Dictionary d(disc);
  ASSERT_NE(d.Main(), nullptr);
  ASSERT_TRUE(d.Choose(kInsertItem));
  const std::string mine = "catamount";
  ASSERT_TRUE(FillEditor(d, "Εισαγωγή Νέου Λήμματος", &mine, "A wild cat of the mountains."));

  AppDir = disc + "\\";
  userfiles::SetUserFilePaths(disc + "\\Data\\");
  SupplementList supplements;
  LoadIndexes(supplements);
  const struct {
    std::string word;
    Language language;
  } cases[] = {{"cat", Language::English}, {"καλ", Language::Greek}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EntryListing expected;
    ListStart(IndexOf(c.language), c.language, PrepareQuery(c.word, c.language), nullptr, expected);
    ASSERT_GT(expected.Items.size(), 5u);
    d.LookUp(c.word);

    const std::string out = s.Path("items.txt");
    rt::RemoveFile(out);
    Program reader(BuildFile(VELMOR_DRIVER), {out, "items"}, s.Dir());
    ASSERT_TRUE(reader.Ended(kWaitMs));
    std::istringstream lines(FromUtf8(ReadAll(out)));
    std::string line;
    auto next = [&] {
      if (!std::getline(lines, line)) return false;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    };
    next();
    EXPECT_EQ(line, "items " + std::to_string(expected.Items.size()));
    std::vector<std::string> read;
    while (next()) read.push_back(line.size() >= 2 ? line.substr(1, line.size() - 2) : line);
    EXPECT_EQ(read, expected.Items);
  }
  EntryListing cat;
  ListStart(EnglishIndex, Language::English, "cat", nullptr, cat);
  EXPECT_NE(std::find(cat.Items.begin(), cat.Items.end(), mine + " *"), cat.Items.end()) << "the user's entry is marked";
  EXPECT_TRUE(d.Close());
}

// A look-up of a built-in entry as a copy without user files answers it: the entry's text in
// the pane and the number of listed items.
struct BuiltInLookUp {
  std::string word, text;
  int listed;
};

// Words of built-in entries at the start, in the middle and at the end of each language, each
// made of letters only and listed first when typed whole, with what the disc's files give for it.
std::vector<BuiltInLookUp> BuiltInLookUps(const std::string& disc) {
  SupplementList none;
  LoadIndexesFrom({disc + "\\" + IndexFileName, "", "", EnglishEntryCount}, none);
  const std::string data = ReadAll(disc + "\\" + DataFileName);
  std::vector<BuiltInLookUp> out;
  for (bool greek : {false, true}) {
    const std::vector<IndexRecord>& index = greek ? GreekIndex : EnglishIndex;
    const int32_t count = greek ? GreekEntryCount : EnglishEntryCount;
    auto letters = [&](const std::string& w) {
      if (w.empty() || IsGreekWord(w) != greek) return false;
      for (char c : w)
        if (greek ? !cp1253::IsGreekLetter(static_cast<unsigned char>(c)) : !(c >= 'a' && c <= 'z')) return false;
      return true;
    };
    for (int32_t from : {1, count / 2, count}) {
      const int32_t step = from == count ? -1 : 1;  // the last one from the end down
      for (int32_t p = from; p >= 1 && p <= count; p += step) {
        const IndexRecord& r = index[p];
        const std::string word = r.Headword.Str();
        if (!letters(word)) continue;
        EntryListing listing;
        const Language language = greek ? Language::Greek : Language::English;
        ListStart(index, language, PrepareQuery(word, language), {}, listing);
        if (listing.Empty() || listing.Positions[0] != p) continue;
        out.push_back({word, UnscrambleBlock(r.Offset, data.substr(static_cast<size_t>(r.Offset - 1), r.Length)),
                       static_cast<int>(listing.Items.size())});
        break;
      }
    }
  }
  return out;
}

std::string Bytes(const std::vector<std::string>& paths) {
  std::string all;
  for (const std::string& p : paths) all += (rt::FileExists(p) ? ReadAll(p) : "<none>") + '\0';
  return all;
}

constexpr char kDamageMessage[] =
    "Τα αρχεία των Λημμάτων σας είναι κατεστραμμένα. Η αλλαγή δεν αποθηκεύτηκε και τα αρχεία έμειναν όπως ήταν.";

// User files that do not read as their format says, in the disc's Data folder (an English index
// cut in its last line) and in the folder that the ini file names (garbage): the program started
// on them answers every built-in look-up of both languages as a copy without user files does,
// shows the user's entries up to the damage, and refuses a change with the damage message,
// leaving the files byte for byte.
TEST_F(VelmorProgram, DamagedUserFilesKeepEveryBuiltInEntryAndRefuseChanges) {
  Scratch s("Λεξικό με χαλασμένα αρχεία");
  const std::string disc = CopyOfDisc(s, "δίσκος"), data = disc + "\\Data\\", folder = s.Path("Λήμματα");
  const std::vector<BuiltInLookUp> builtIn = BuiltInLookUps(disc);
  ASSERT_EQ(builtIn.size(), 6u);
  auto expectBuiltIn = [&](const Dictionary& d, const char* what) {
    for (const BuiltInLookUp& l : builtIn) {
      EXPECT_EQ(d.LookUp(l.word), l.text) << what << ": " << l.word;
      EXPECT_EQ(d.ListCount(), l.listed) << what << ": " << l.word;
    }
  };

  // In the Data folder: three English entries and a Greek one stored by the writers, then the
  // English index cut in its last line.
  const userfiles::UserPaths paths{{data + "VelmorIC.tbo", data + "VelmorC.tbo"},
                                   {data + "VelmorHIC.tbo", data + "VelmorHC.tbo"},
                                   data + "tempi.tbo", data + "templex.tbo", data + userfiles::MarkerFileName};
  const struct { const char* headword; const char* text; } users[] = {
      {"xqzva", "Πρώτο δικό μου."}, {"xqzvb", "Δεύτερο δικό μου."}, {"xqzvc", "Τρίτο, μετά τη ζημιά."},
      {"ψξψα", "Ελληνικό δικό μου."}};
  for (const auto& u : users) {
    for (const BuiltInLookUp& l : builtIn) ASSERT_NE(std::string(u.headword).rfind(l.word, 0), 0u) << l.word;
    SupplementList none;
    LoadIndexesFrom({disc + "\\" + IndexFileName, paths.English.Index, paths.Greek.Index, EnglishEntryCount}, none);
    const Language l = LanguageOf(u.headword);
    ASSERT_EQ(userfiles::InsertEntry(paths, l, IndexOf(l), {u.headword, u.text, ""}), userfiles::Outcome::Stored);
  }
  const std::string englishIndex = ReadAll(paths.English.Index);
  WriteAll(paths.English.Index, englishIndex.substr(0, englishIndex.size() - 40));
  const std::vector<std::string> inData = {paths.English.Index, paths.English.Data, paths.Greek.Index, paths.Greek.Data};
  const std::string cut = Bytes(inData);
  {
    Dictionary d(disc);
    ASSERT_NE(d.Main(), nullptr);
    expectBuiltIn(d, "cut index");
    EXPECT_EQ(d.LookUp("ψξψα"), "Ελληνικό δικό μου.");
    EXPECT_EQ(d.LookUp("xqzvc"), "") << "the line cut short";
    EXPECT_EQ(d.LookUp("xqzvb"), "Δεύτερο δικό μου.");
    // The deletion of an entry before the damage, confirmed with Enter (Yes is the default).
    EXPECT_EQ(d.LookUp("xqzva"), "Πρώτο δικό μου.");
    ASSERT_TRUE(d.Choose(kDeleteItem));
    const HWND question = d.WaitForTitled("Επιβεβαίωση Διαγραφής");
    ASSERT_NE(question, nullptr);
    uitest::KeyInput(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(question); }));
    EXPECT_EQ(d.MessageShown(), kDamageMessage);
    EXPECT_TRUE(d.AnswerMessage());
    EXPECT_EQ(d.LookUp("xqzva"), "Πρώτο δικό μου.");
    EXPECT_TRUE(d.Close());
  }
  EXPECT_EQ(Bytes(inData), cut);

  // In the folder the ini file names: all four files garbage.
  for (const std::string& p : inData) rt::RemoveFile(p);
  rt::ForceDirectories(folder);
  WriteAll(windowsIni_, folder + "\r\n");
  std::mt19937 rng(5);
  std::vector<std::string> inFolder;
  for (const char* name : {"VelmorIC.tbo", "VelmorC.tbo", "VelmorHIC.tbo", "VelmorHC.tbo"}) {
    std::string garbage(3000, '\0');
    for (char& c : garbage) c = static_cast<char>(rng() % 256);
    inFolder.push_back(folder + "\\" + name);
    WriteAll(inFolder.back(), garbage);
  }
  const std::string garbage = Bytes(inFolder);
  {
    Dictionary d(disc);
    ASSERT_NE(d.Main(), nullptr);
    expectBuiltIn(d, "garbage");
    const std::string headword = "xqzvd";
    ASSERT_TRUE(d.Choose(kInsertItem));
    ASSERT_TRUE(FillEditor(d, "Εισαγωγή Νέου Λήμματος", &headword, "Δεν αποθηκεύεται."));
    EXPECT_EQ(d.MessageShown(), kDamageMessage);
    EXPECT_TRUE(d.AnswerMessage());
    EXPECT_EQ(d.LookUp(headword), "");
    EXPECT_TRUE(d.Close());
  }
  EXPECT_EQ(Bytes(inFolder), garbage);
}

// --- quick translation, seen from outside ----------------------------------------------------------

// The pixels of a piece of the screen or of a picture drawn here, 0xRRGGBB, row by row.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
  bool operator==(const Pixels& o) const { return width == o.width && height == o.height && rgb == o.rgb; }
  bool operator!=(const Pixels& o) const { return !(*this == o); }
};

// A 32-bit picture in a memory DC, to copy the screen into and draw on.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  HDC Dc() const { return dc_; }
  Pixels Read() const {
    GdiFlush();
    Pixels p{width_, height_, {}};
    if (bits_) p.rgb.assign(bits_, bits_ + static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (uint32_t& v : p.rgb) v &= 0xFFFFFF;
    return p;
  }
  void Write(const Pixels& p) {
    GdiFlush();
    if (bits_ && p.width == width_ && p.height == height_) std::copy(p.rgb.begin(), p.rgb.end(), bits_);
  }

 private:
  int width_, height_;
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  uint32_t* bits_ = nullptr;
};

// What the display shows in a rectangle of the screen.
Pixels Capture(const RECT& r) {
  Canvas c(r.right - r.left, r.bottom - r.top);
  HDC screen = GetDC(nullptr);
  BitBlt(c.Dc(), 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  return c.Read();
}

// The headword's extent in the entry label's font.
SIZE LabelTextSize(const std::string& headword) {
  const ui::Font font = *L::Entry_Label().font;
  HDC screen = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(screen, font.Handle());
  const std::wstring text = rt::Widen(headword);
  SIZE size = {};
  GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return size;
}

// The headword as the entry label paints it over the empty label's place: in the label's font
// and colour, on one line, flush right or flush left, cut at the place's edges.
Pixels LabelOver(const Pixels& empty, const std::string& headword, bool right) {
  Canvas c(empty.width, empty.height);
  c.Write(empty);
  const ui::Font font = *L::Entry_Label().font;
  const HGDIOBJ old = SelectObject(c.Dc(), font.Handle());
  SetBkMode(c.Dc(), TRANSPARENT);
  SetTextColor(c.Dc(), ui::ToRgb(font.color()));
  RECT r = {0, 0, empty.width, empty.height};
  const std::wstring text = rt::Widen(headword);
  DrawTextW(c.Dc(), text.c_str(), static_cast<int>(text.size()), &r,
            DT_NOPREFIX | DT_SINGLELINE | (right ? DT_RIGHT : DT_LEFT));
  SelectObject(c.Dc(), old);
  return c.Read();
}

// The columns where a picture differs from the empty place, for a failure's message.
std::string InkColumns(const Pixels& p, const Pixels& empty) {
  int first = -1, last = -1;
  for (size_t i = 0; i < p.rgb.size() && p.rgb.size() == empty.rgb.size(); ++i) {
    if (p.rgb[i] == empty.rgb[i]) continue;
    const int x = static_cast<int>(i % static_cast<size_t>(p.width));
    if (first < 0 || x < first) first = x;
    last = std::max(last, x);
  }
  return first < 0 ? "nothing" : "columns " + std::to_string(first) + " to " + std::to_string(last);
}

// Another program's window in a corner of the screen, away from the dictionary's.
ui::FormLayout OtherProgramLayout() {
  ui::FormLayout l = uitest::PlainLayout(160, 100);
  l.position = ui::Position::Designed;
  return l;
}

// With quick translation on, the user switches to another program (the dictionary minimises
// itself) and copies a word there: the dictionary comes back showing the entry with its headword
// painted over the entry pane, flush right, or flush left when it is wider than the pane, as the
// user sees it on the screen. The label's place is seen empty first, then with the headword.
TEST_F(VelmorProgram, QuickTranslationBringsTheWindowBackWithTheHeadwordInItsPlace) {
  Scratch s("quick_translation");
  Dictionary d(CopyOfDisc(s, "disc"));
  ASSERT_NE(d.Main(), nullptr);
  ui::Form other(OtherProgramLayout());
  other.ShowForm();
  ASSERT_TRUE(d.SwitchQuickTranslationOn());
  struct Case {
    const char* headword;
    bool wider;  // the pane made narrower than the headword
  };
  for (const Case& c : {Case{"dog", false}, Case{"doggerel", true}}) {
    const SIZE text = LabelTextSize(c.headword);
    RECT pane;
    GetWindowRect(d.Pane(), &pane);
    if (c.wider) ASSERT_TRUE(d.SetPaneWidth(text.cx - 8));
    else ASSERT_LE(text.cx, pane.right - pane.left);
    ASSERT_TRUE(d.Type("")) << "the display emptied";
    ASSERT_FALSE(IsIconic(d.Main()));
    GetWindowRect(d.Pane(), &pane);
    const int top = uitest::OnScreen(d.Main(), 0, L::Entry_Label().bounds.top).y;
    const RECT place = {pane.left, top, pane.right, top + text.cy};
    UpdateWindow(d.Main());
    const Pixels empty = Capture(place);

    ClickAt(Centre(other.Handle()));
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(d.Main()) != 0; })) << "minimised on switching";
    ui::Clipboard::SetText(c.headword);
    ASSERT_TRUE(WaitUntil([&] {
      return !IsIconic(d.Main()) && WindowText(d.SearchBox()) == c.headword && !WindowText(d.Pane()).empty();
    })) << c.headword << ": looked up and back";
    const Pixels expected = LabelOver(empty, c.headword, !c.wider);
    ASSERT_NE(expected, empty);
    Pixels shown;
    EXPECT_TRUE(WaitUntil([&] {
      UpdateWindow(d.Main());
      return (shown = Capture(place)) == expected;
    })) << c.headword << ": painted at " << InkColumns(shown, empty) << " of " << empty.width << ", expected at "
        << InkColumns(expected, empty);
  }
  EXPECT_TRUE(d.Close());
}

// A clipboard viewer of this process's, joined after the dictionary and so ahead of it in the
// chain. As a well-behaved viewer it does its own work with a new clipboard first (it reads the
// text) and then passes the notice on down the chain.
class ViewerAhead : public ui::Form {
 public:
  ViewerAhead() : Form(uitest::PlainLayout()) {
    AddMessageHandler(WM_DRAWCLIPBOARD, [this](WPARAM, LPARAM) -> LRESULT {
      seen = ui::Clipboard::GetText();
      chain.PassDraw();
      ++passed;
      return 0;
    });
    AddMessageHandler(WM_CHANGECBCHAIN, [this](WPARAM wp, LPARAM lp) -> LRESULT {
      chain.ChainChanged(wp, lp);
      return 0;
    });
  }
  ui::ClipboardViewer chain;
  std::string seen;  // the text of the last change
  int passed = 0;    // notices passed on
};

// The Copy button's own copy reaches the dictionary through the viewer ahead of it, after the
// copy has ended: it is not looked up (search box, list and pane stay); a copy in another program
// that reaches it the same way is.
TEST_F(VelmorProgram, TheCopyButtonsOwnCopyIsNotLookedUpWhenAViewerAheadPassesItOn) {
  Scratch s("viewer_ahead");
  Dictionary d(CopyOfDisc(s, "disc"));
  ASSERT_NE(d.Main(), nullptr);
  ASSERT_TRUE(d.SwitchQuickTranslationOn());
  ViewerAhead viewer;
  viewer.chain.Join(viewer.Handle());
  ASSERT_TRUE(WaitUntil([&] { return viewer.passed > 0; })) << "joining brings a notice";
  ASSERT_NE(viewer.chain.Next(), nullptr) << "the dictionary after it";

  ASSERT_TRUE(d.Type("catz"));
  const HWND list = d.List();
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  ASSERT_GT(count, 0);
  ASSERT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0) << "the first item, cat, selected";
  const std::string pane = WindowText(d.Pane());

  const int before = viewer.passed;
  d.Click(L::Copy_Button());
  ASSERT_TRUE(WaitUntil([&] { return viewer.passed > before; })) << "the copy's notice passed on";
  EXPECT_EQ(viewer.seen, "cat") << "the selected item copied";
  EXPECT_EQ(WindowText(d.SearchBox()), "catz") << "not looked up";
  EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), count);
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(WindowText(d.Pane()), pane);

  ui::Clipboard::SetText("dog");
  EXPECT_TRUE(WaitUntil([&] { return WindowText(d.SearchBox()) == "dog" && !WindowText(d.Pane()).empty(); }))
      << "another program's copy looked up";
  viewer.chain.Leave();
  EXPECT_TRUE(d.Close());
}

}  // namespace
