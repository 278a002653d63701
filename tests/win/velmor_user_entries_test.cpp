// The user's own entries driven through the real windows: the menu of the user-entries button,
// the entry editor in its three states, the delete question, and the folder question before the
// first change.
#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

#include "Dialogs.h"
#include "Files.h"
#include "Folders.h"
#include "InsertEntryfrmU.h"
#include "Scratch.h"
#include "SelectCustomDirFormU.h"
#include "Text1253.h"
#include "Win32Text.h"
#include "UserFiles.h"
#include "VelmorTest.h"

using namespace velmortest;

namespace {

constexpr char kMarker[] = "\r\n\r\nΣυμπλήρωση δική σας:\r\n";

class UserEntries : public Velmor {
 protected:
  // The user folder named by an ini file of the scratch folder, as a copy that found one at start.
  void UseFolder(const Scratch& s) {
    WriteAll(s.Path("Velmor.ini"), s.Path("user") + "\r\n");
    rt::ForceDirectories(s.Path("user"));
    IniPath = s.Path("Velmor.ini");
  }
  // Every dialog that opens: the editor to `onEditor`, the folder dialog to `onFolder`, message
  // boxes collected and answered with `answer`.
  void Answer(std::function<void(TInsertEntryFrm&)> onEditor, int answer = IDOK,
              std::function<void(TSelectCustomDirForm&)> onFolder = nullptr) {
    messages.clear();
    editors = 0;
    ui::Application::Get().SetDialogHook([=](const ui::OpenDialog& o) {
      if (auto* e = dynamic_cast<TInsertEntryFrm*>(o.form)) {
        ++editors;
        onEditor(*e);
      } else if (auto* d = dynamic_cast<TSelectCustomDirForm*>(o.form)) {
        ASSERT_TRUE(onFolder) << "no folder question expected";
        onFolder(*d);
      } else if (!o.form) {
        messages.push_back(o.caption + ": " + o.text);
        ui::PressDialogButton(o.hwnd, answer);
      }
    });
  }
  static void Press(ui::WinControl& button) { PostMessageW(button.Handle(), BM_CLICK, 0, 0); }
  // Whether a control draws in a font whose characters have one width (also where its face is
  // missing and the system chose another).
  static bool DrawsFixedPitch(HWND control) {
    HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    TEXTMETRICW tm = {};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return (tm.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0;  // the bit set means variable pitch
  }
  // Characters typed into a field of the editor, as the keyboard delivers them.
  static void TypeInto(ui::WinControl& field, const std::string& text) {
    for (wchar_t c : rt::Widen(text)) SendMessageW(field.Handle(), WM_CHAR, c, 1);
  }
  // The entries of a language's user files as they read back: headword (kSupplement for a
  // supplement) to text, each line's text taken at its offset and length.
  using Entries = std::map<std::string, std::string>;
  static constexpr char kSupplement[] = "(supplement)";
  static Entries Stored(Language language) {
    const bool greek = language == Language::Greek;
    const std::string& indexPath = greek ? GreekCustomIndex : EnglishCustomIndex;
    Entries out;
    if (!rt::FileExists(indexPath)) return out;
    const std::string texts = ReadAll(greek ? GreekCustomData : EnglishCustomData);
    std::istringstream lines(ReadAll(indexPath));
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      line = ScrambleText(line, 1);
      if (line.size() < 103) {
        ADD_FAILURE() << "short line: " << line;
        continue;
      }
      const std::string headword(cp1253::Trim(line.substr(10, 80)));
      const size_t offset = std::stoul(line.substr(90, 8)), length = std::stoul(line.substr(98, 5));
      EXPECT_EQ(line.substr(0, 5) == line.substr(5, 5), headword.empty()) << line;
      EXPECT_LE(offset - 1 + length, texts.size()) << line;
      out[headword.empty() ? kSupplement : headword] = ScrambleText(texts.substr(offset - 1, length), 1);
    }
    return out;
  }
  // A user entry listed with its mark between the built-in entries `before` and `after` for the
  // beginning that the three share, and shown when its headword is typed whole.
  static void ExpectListed(TMainLex& f, const std::string& headword, const std::string& before,
                           const std::string& after) {
    size_t common = 0;
    while (common < headword.size() && common < before.size() && common < after.size() &&
           headword[common] == before[common] && headword[common] == after[common])
      ++common;
    Retype(f, rt::Widen(headword.substr(0, common)));
    Lines listed;
    for (int i = 0; i < f.Entries_List.Count(); ++i) listed.push_back(f.Entries_List.Item(i));
    const auto at = std::find(listed.begin(), listed.end(), headword + " *");
    ASSERT_NE(at, listed.end()) << headword.substr(0, common);
    ASSERT_NE(at, listed.begin());
    EXPECT_EQ(at[-1], before);
    ASSERT_NE(at + 1, listed.end());
    EXPECT_EQ(at[1], after);
    Retype(f, rt::Widen(headword));
    ASSERT_GT(f.Entries_List.Count(), 0);
    EXPECT_EQ(f.Entries_List.Item(0), headword + " *");
  }
  static void Fill(TInsertEntryFrm& e, const std::string& headword, const std::string& text, int category) {
    e.InsertEntry_Text.SetText(headword);
    e.InsertEntry_Descr.SetText(text);
    e.InsertEntry_ShortCut.SetItemIndex(category);
    Press(e.InsertOk_Button);
  }
  void TearDown() override {
    ui::Application::Get().SetDialogHook(nullptr);
    Velmor::TearDown();
  }
  std::vector<std::string> messages;
  int editors = 0;
};

// One pass of the user's work in a language: a new entry typed into the editor, listed among the
// built-in entries where its key sorts, changed to another headword, a supplement given to a
// built-in entry, replaced and emptied, and the entry deleted; after each step the list, the display
// and the files read back.
struct Flow {
  const char* headword;  // typed into the editor
  const char* before;    // the built-in entries it is listed between
  const char* after;
  const char* moved;     // the headword it is changed to, and its neighbours then
  const char* movedBefore;
  const char* movedAfter;
  const char* builtIn;   // a built-in entry that gets a supplement
  Language language;
};

TEST_F(UserEntries, InsertModifyAndDeleteEndToEndThroughTheEditorAndTheQuestion) {
  const Flow flows[] = {
      {"catamount", "catamarans", "cat and mouse", "catalogues", "cataloguer", "cataloguing", "cat", Language::English},
      {"καλημερισμός", "καλημέρα", "καλημερούδια", "καλημερούλης", "καλημερούδια", "καληνύχτα", "σπίτι",
       Language::Greek},
  };
  for (const Flow& flow : flows) {
    SCOPED_TRACE(flow.headword);
    Scratch s("velmor_user_cmds");
    auto f = Open();
    UseFolder(s);
    const Language other = flow.language == Language::Greek ? Language::English : Language::Greek;
    const std::string code = Abbreviations[1].Code.Str();
    const std::string text = "Ο δικός μου ορισμός, με «εισαγωγικά».";
    const std::string headword = flow.headword, moved = flow.moved;

    // Insert: an empty text is refused with the message and the dialog stays; then stored.
    TInsertEntryFrm* editor = nullptr;
    messages.clear();
    ui::Application::Get().SetDialogHook([&](const ui::OpenDialog& o) {
      if (auto* e = dynamic_cast<TInsertEntryFrm*>(o.form)) {
        editor = e;
        EXPECT_EQ(e->Caption(), "Εισαγωγή Νέου Λήμματος");
        EXPECT_EQ(e->InsertOk_Button.Text(), "Εισαγωγή");
        EXPECT_EQ(e->InsertEntry_ShortCut.Item(0), " ");
        EXPECT_EQ(e->InsertEntry_ShortCut.Count(), AbbreviationCount + 1);
        EXPECT_EQ(e->InsertEntry_ShortCut.ItemIndex(), -1);
        EXPECT_TRUE(e->InsertEntry_Text.Enabled());
        EXPECT_TRUE(DrawsFixedPitch(e->InsertEntry_Descr.Handle()));
        EXPECT_FALSE(DrawsFixedPitch(e->InsertEntry_Text.Handle()));
        TypeInto(e->InsertEntry_Text, headword);
        e->InsertEntry_ShortCut.SetItemIndex(1);
        Press(e->InsertOk_Button);
      } else if (!o.form) {
        messages.push_back(o.text);
        ui::PressDialogButton(o.hwnd, IDOK);
        if (editor && messages.size() == 1) {
          TypeInto(editor->InsertEntry_Descr, text);
          Press(editor->InsertOk_Button);
        } else if (editor) {
          Press(editor->InsertCancel_Button);
        }
      }
    });
    f->InsertEntryItem.OnClick(f->InsertEntryItem);
    ui::Application::Get().SetDialogHook(nullptr);
    EXPECT_EQ(messages, (Lines{"Πρέπει να συμπληρωθούν το Λήμμα και η Περιγραφή"}));
    EXPECT_EQ(EnglishCustomIndex, s.Path("user") + "\\VelmorIC.tbo");
    EXPECT_EQ(Stored(flow.language), (Entries{{headword, text}}));
    EXPECT_EQ(Stored(other), Entries{});
    ExpectListed(*f, headword, flow.before, flow.after);
    EXPECT_EQ(f->Description_Text.Text(), code + "\r\n" + text);
    EXPECT_TRUE(f->DeleteEntryItem.Enabled);

    // Modify a user entry: it opens with its headword without the mark and its own text, without
    // the code line; a new headword moves it.
    Answer([&](TInsertEntryFrm& e) {
      EXPECT_EQ(e.Caption(), "Μεταβολή Λήμματος");
      EXPECT_EQ(e.InsertOk_Button.Text(), "Ok");
      EXPECT_EQ(e.InsertEntry_Text.Text(), headword);
      EXPECT_EQ(e.InsertEntry_Descr.Text(), text);
      EXPECT_EQ(e.InsertEntry_ShortCut.ItemIndex(), 1);
      EXPECT_TRUE(e.InsertEntry_Text.Enabled());
      Fill(e, moved, "Άλλος ορισμός.", 0);
    });
    f->ModifyEntryItem.OnClick(f->ModifyEntryItem);
    EXPECT_EQ(editors, 1);
    EXPECT_EQ(f->Description_Text.Text(), "") << "a stored change empties the display";
    EXPECT_EQ(Stored(flow.language), (Entries{{moved, "Άλλος ορισμός."}}));
    ExpectListed(*f, moved, flow.movedBefore, flow.movedAfter);
    EXPECT_EQ(f->Description_Text.Text(), "Άλλος ορισμός.");
    Retype(*f, rt::Widen(headword));
    for (int i = 0; i < f->Entries_List.Count(); ++i) EXPECT_NE(f->Entries_List.Item(i), headword + " *");

    // Modify a built-in entry ('L', then 'A'): only the text is editable; an emptied supplement goes.
    Retype(*f, rt::Widen(flow.builtIn));
    ASSERT_EQ(f->Entries_List.Item(0), flow.builtIn);
    const std::string builtIn = BuiltInText(Record(*f, 0));
    struct Step {
      const char* opens;  // the text the editor opens with
      const char* store;
      std::string shown;  // the display afterwards
    };
    const Step steps[] = {
        {"", "Σημείωσή μου.", builtIn + kMarker + "Σημείωσή μου.\r\n"},
        {"Σημείωσή μου.\r\n", "Δεύτερη.", builtIn + kMarker + "Δεύτερη.\r\n"},
        {"Δεύτερη.\r\n", "", builtIn},
    };
    for (const Step& step : steps) {
      Retype(*f, rt::Widen(flow.builtIn));
      Answer([&](TInsertEntryFrm& e) {
        EXPECT_EQ(e.Caption(), "Μεταβολή Λήμματος");
        EXPECT_EQ(e.InsertEntry_Text.Text(), flow.builtIn);
        EXPECT_FALSE(e.InsertEntry_Text.Enabled());
        EXPECT_FALSE(e.InsertEntry_ShortCut.Enabled());
        EXPECT_EQ(e.InsertEntry_Descr.Text(), step.opens);
        e.InsertEntry_Descr.SetText(step.store);
        Press(e.InsertOk_Button);
      });
      f->ModifyEntryItem.OnClick(f->ModifyEntryItem);
      EXPECT_EQ(editors, 1);
      EXPECT_EQ(messages, Lines{}) << step.store;
      Retype(*f, rt::Widen(flow.builtIn));
      EXPECT_EQ(f->Description_Text.Text(), step.shown) << step.store;
      Entries stored{{moved, "Άλλος ορισμός."}};
      if (*step.store) stored.emplace(kSupplement, step.store);
      EXPECT_EQ(Stored(flow.language), stored) << step.store;
    }

    // Delete: No keeps the entry, Yes removes it from the list, the files and the index.
    Retype(*f, rt::Widen(moved));
    for (int answer : {IDNO, IDYES}) {
      Answer([](TInsertEntryFrm&) { ADD_FAILURE() << "no editor on delete"; }, answer);
      f->DeleteEntryItem.OnClick(f->DeleteEntryItem);
      EXPECT_EQ(messages, (Lines{"Επιβεβαίωση Διαγραφής: Να διαγραφεί το Λήμμα;"}));
      if (answer == IDNO) {
        EXPECT_EQ(f->Entries_List.Item(0), moved + " *");
        EXPECT_EQ(f->Description_Text.Text(), "Άλλος ορισμός.");
      } else {
        EXPECT_EQ(f->Description_Text.Text(), "");
        for (int i = 0; i < f->Entries_List.Count(); ++i) EXPECT_NE(f->Entries_List.Item(i), moved + " *");
        EXPECT_EQ(f->EntryPositions().size(), static_cast<size_t>(f->Entries_List.Count()));
      }
    }
    EXPECT_EQ(Stored(flow.language), Entries{});
    Retype(*f, rt::Widen(moved));
    for (int i = 0; i < f->Entries_List.Count(); ++i) EXPECT_NE(f->Entries_List.Item(i), moved + " *");
    f->Hide();
  }
}

// Cancel, Esc's button, stores nothing and reloads nothing.
TEST_F(UserEntries, CancelStoresNothing) {
  Scratch s("velmor_user_cancel");
  auto f = Open();
  UseFolder(s);
  Answer([&](TInsertEntryFrm& e) {
    e.InsertEntry_Text.SetText("zzyzx");
    e.InsertEntry_Descr.SetText("κείμενο");
    Press(e.InsertCancel_Button);
  });
  f->InsertEntryItem.OnClick(f->InsertEntryItem);
  EXPECT_EQ(editors, 1);
  EXPECT_FALSE(rt::FileExists(s.Path("user\\VelmorIC.tbo")));
  EXPECT_FALSE(rt::FileExists(s.Path("user\\tempi.tbo")));
  f->Hide();
}

// A change that cannot be stored tells the user so, once, and leaves the files as they were; a
// text longer than an entry can carry is refused by the editor, which stays open.
TEST_F(UserEntries, AChangeThatCannotBeStoredSaysSoAndKeepsTheFiles) {
  Scratch s("velmor_user_refused");
  auto f = Open();
  UseFolder(s);
  const std::string index = ScrambleText("0001x00002" + std::string(80, ' ') + "0000000100005", 0) + "\r\n";
  WriteAll(s.Path("user\\VelmorIC.tbo"), index);
  WriteAll(s.Path("user\\VelmorC.tbo"), ScrambleText("abcde", 0));
  // One character over the limit, in lines of words: Wine's edit control lays a single word of that
  // length out slowly (seconds), since it breaks it at every line.
  std::string tooLong;
  while (tooLong.size() < userfiles::MaxTextLength + 1) tooLong += "λέξη word λέξη word λέξη word\r\n";
  tooLong.resize(userfiles::MaxTextLength + 1);
  TInsertEntryFrm* editor = nullptr;
  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog& o) {
    if (auto* e = dynamic_cast<TInsertEntryFrm*>(o.form)) {
      editor = e;
      Fill(*e, "zzyzx", tooLong, 0);
      EXPECT_EQ(e->InsertEntry_Descr.Text(), tooLong) << "the editor holds the whole text";
    } else if (!o.form) {
      messages.push_back(o.text);
      ui::PressDialogButton(o.hwnd, IDOK);
      if (editor && messages.size() == 1) Fill(*editor, "zzyzx", "κείμενο", 0);
    }
  });
  f->InsertEntryItem.OnClick(f->InsertEntryItem);
  ui::Application::Get().SetDialogHook(nullptr);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Το κείμενο της Περιγραφής είναι πολύ μεγάλο για ένα Λήμμα (έως 31000 χαρακτήρες).");
  EXPECT_EQ(messages[1], "Τα αρχεία των Λημμάτων σας είναι κατεστραμμένα. Η αλλαγή δεν αποθηκεύτηκε και τα αρχεία "
                         "έμειναν όπως ήταν.");
  EXPECT_EQ(ReadAll(s.Path("user\\VelmorIC.tbo")), index);
  EXPECT_EQ(ReadAll(s.Path("user\\VelmorC.tbo")), ScrambleText("abcde", 0));
  Retype(*f, L"zzyzx");
  for (int i = 0; i < f->Entries_List.Count(); ++i) EXPECT_NE(f->Entries_List.Item(i), "zzyzx *");
  f->Hide();
}

// The editor keeps what the files would not store as typed: a headword of blanks alone (stored
// as none) gets the empty-field message, and characters that code page 1253 has no place for
// (stored as '?') a message captioned "Πρόβλημα" naming the field; each time the editor stays
// open with what was typed, and only the entry that the files can hold is stored. The same for
// the supplement of a built-in entry.
TEST_F(UserEntries, TheEditorRefusesWhatTheFilesWouldNotKeepAndStaysOpen) {
  Scratch s("velmor_user_foreign");
  auto f = Open();
  UseFolder(s);
  const std::string empty = "Πρέπει να συμπληρωθούν το Λήμμα και η Περιγραφή";
  const std::string foreign = " περιέχει χαρακτήρες που το λεξικό δεν μπορεί να αποθηκεύσει (π.χ. κυριλλικά, "
                              "κινέζικα, εικονίδια ή λατινικά γράμματα με τόνους).";
  const struct Case {
    const wchar_t* headword;
    const wchar_t* text;
    std::string message;  // "caption: text" for a captioned one, else the text
  } cases[] = {
      {L"   ", L"κείμενο", empty},
      {L" \t ", L"κείμενο", empty},
      {L"москва", L"κείμενο", "Πρόβλημα: Το Λήμμα" + foreign},
      {L"東京", L"κείμενο", "Πρόβλημα: Το Λήμμα" + foreign},
      {L"caf\u00e9", L"κείμενο", "Πρόβλημα: Το Λήμμα" + foreign},
      {L"zzyzx", L"Ελληνικά και Русский", "Πρόβλημα: Η Περιγραφή" + foreign},
      {L"zzyzx", L"smile \U0001F600", "Πρόβλημα: Η Περιγραφή" + foreign},
  };
  auto wide = [](const ui::WinControl& c) {
    wchar_t buffer[256] = {};
    GetWindowTextW(c.Handle(), buffer, 256);
    return std::wstring(buffer);
  };
  TInsertEntryFrm* editor = nullptr;
  size_t next = 0;
  auto enter = [&](const wchar_t* headword, const wchar_t* text) {
    SetWindowTextW(editor->InsertEntry_Text.Handle(), headword);
    SetWindowTextW(editor->InsertEntry_Descr.Handle(), text);
    Press(editor->InsertOk_Button);
  };
  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog& o) {
    if (auto* e = dynamic_cast<TInsertEntryFrm*>(o.form)) {
      editor = e;
      enter(cases[0].headword, cases[0].text);
    } else if (!o.form) {
      messages.push_back(o.caption == "Πρόβλημα" ? o.caption + ": " + o.text : o.text);
      const Case& shown = cases[next];
      EXPECT_TRUE(IsWindowVisible(editor->Handle())) << messages.back();
      EXPECT_EQ(wide(editor->InsertEntry_Text), shown.headword) << messages.back();
      EXPECT_EQ(wide(editor->InsertEntry_Descr), shown.text) << messages.back();
      ui::PressDialogButton(o.hwnd, IDOK);
      if (++next < std::size(cases)) {
        enter(cases[next].headword, cases[next].text);
      } else {
        enter(L"zzyzx", L"Ελληνικό κείμενο «ναι».");
      }
    }
  });
  f->InsertEntryItem.OnClick(f->InsertEntryItem);
  Lines expected;
  for (const Case& c : cases) expected.push_back(c.message);
  EXPECT_EQ(messages, expected);
  EXPECT_EQ(Stored(Language::English), (Entries{{"zzyzx", "Ελληνικό κείμενο «ναι»."}}));

  // A built-in entry's supplement: refused too, and the editor cancelled then stores nothing.
  Retype(*f, L"cat");
  ASSERT_EQ(f->Entries_List.Item(0), "cat");
  messages.clear();
  const std::wstring note = L"Моя заметка";
  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog& o) {
    if (auto* e = dynamic_cast<TInsertEntryFrm*>(o.form)) {
      editor = e;
      SetWindowTextW(e->InsertEntry_Descr.Handle(), note.c_str());
      Press(e->InsertOk_Button);
    } else if (!o.form) {
      messages.push_back(o.caption + ": " + o.text);
      EXPECT_EQ(wide(editor->InsertEntry_Descr), note);
      ui::PressDialogButton(o.hwnd, IDOK);
      Press(editor->InsertCancel_Button);
    }
  });
  f->ModifyEntryItem.OnClick(f->ModifyEntryItem);
  ui::Application::Get().SetDialogHook(nullptr);
  EXPECT_EQ(messages, Lines{"Πρόβλημα: Η Περιγραφή" + foreign});
  EXPECT_EQ(Stored(Language::English), (Entries{{"zzyzx", "Ελληνικό κείμενο «ναι»."}}));
  f->Hide();
}

// The folder before the first change: the ini file's empty line asks in mode "NULL", a missing
// folder in "INVALID"; a cancelled question ends the command with the paths empty; a chosen
// folder is recorded in the ini file and used.
TEST_F(UserEntries, TheFolderQuestionComesWhenTheIniFileNamesNoUsableFolder) {
  Scratch s("velmor_user_ask");
  struct Case {
    std::string ini;   // the ini file's content
    const char* mode;  // the question's, or null for none
    bool cancel;
  };
  const Case cases[] = {
      {"\r\n", "NULL", true},
      {s.Path("missing") + "\r\n", "INVALID", true},
      {"", "NULL", false},
      {s.Path("missing") + "\r\n", "INVALID", false},
  };
  auto f = Open();
  for (const Case& c : cases) {
    for (std::string* p : {&EnglishCustomIndex, &EnglishCustomData, &GreekCustomIndex, &GreekCustomData,
                           &TempIndexFile, &TempDataFile})
      p->clear();
    rt::RemoveFile(s.Path("chosen\\VelmorIC.tbo"));
    WriteAll(s.Path("Velmor.ini"), c.ini);
    IniPath = s.Path("Velmor.ini");
    std::string mode;
    Answer(
        [&](TInsertEntryFrm& e) { Press(e.InsertCancel_Button); }, IDOK,
        [&](TSelectCustomDirForm& d) {
          mode = d.Mode;
          d.Dir_Edit.SetText(s.Path("chosen"));
          Press(c.cancel ? d.BitBtn2 : d.BitBtn1);
        });
    f->InsertEntryItem.OnClick(f->InsertEntryItem);
    const std::string what = c.ini + (c.cancel ? " cancelled" : " chosen");
    EXPECT_EQ(mode, c.mode) << what;
    EXPECT_EQ(editors, c.cancel ? 0 : 1) << what;
    EXPECT_EQ(EnglishCustomIndex, c.cancel ? "" : s.Path("chosen") + "\\VelmorIC.tbo") << what;
    EXPECT_EQ(TempDataFile, c.cancel ? "" : s.Path("chosen") + "\\templex.tbo") << what;
    if (!c.cancel) { EXPECT_EQ(ReadAll(IniPath).substr(0, s.Path("chosen").size()), s.Path("chosen")) << what; }
    EXPECT_EQ(rt::CurrentDir() + "\\", AppDir) << what;
  }
  f->Hide();
}

// Without an ini file: a writable Velmor.exe is an installed copy, whose Data folder becomes the
// user folder without a question and is recorded in a new ini file; a read-only one, or none,
// runs from the disc and asks in mode "NULL".
TEST_F(UserEntries, WithoutAnIniFileTheProgramsAttributeDecides) {
  Scratch s("velmor_user_installed");
  const std::string windowsIni = rt::WindowsDir(WindowsDirCapacity) + "\\Velmor.ini";
  ASSERT_FALSE(rt::FileExists(windowsIni));
  struct Case {
    const char* program;  // Velmor.exe's attribute: "rw", "ro", or none
    const char* mode;     // the question's mode, or empty
  };
  const Case cases[] = {{"rw", ""}, {"ro", "NULL"}, {nullptr, "NULL"}};
  auto f = Open();
  for (const Case& c : cases) {
    const std::string program = s.Path("Velmor.exe");
    if (rt::FileExists(program)) rt::SetAttributes(program, 0);
    rt::RemoveFile(program);
    if (c.program) WriteAll(program, "MZ");
    if (c.program && std::string(c.program) == "ro") rt::SetAttributes(program, rt::kAttrReadOnly);
    for (std::string* p : {&IniPath, &EnglishCustomIndex, &EnglishCustomData, &GreekCustomIndex, &GreekCustomData,
                           &TempIndexFile, &TempDataFile})
      p->clear();
    AppDir = s.Dir() + "\\";
    std::string mode;
    Answer([&](TInsertEntryFrm& e) { Press(e.InsertCancel_Button); }, IDOK,
           [&](TSelectCustomDirForm& d) {
             mode = d.Mode;
             Press(d.BitBtn2);
           });
    f->InsertEntryItem.OnClick(f->InsertEntryItem);
    const std::string what = c.program ? c.program : "none";
    EXPECT_EQ(mode, c.mode) << what;
    EXPECT_EQ(editors, *c.mode ? 0 : 1) << what;
    EXPECT_EQ(EnglishCustomIndex, *c.mode ? "" : s.Path("Data") + "\\VelmorIC.tbo") << what;
    if (!*c.mode) {
      EXPECT_EQ(IniPath, windowsIni) << what;
      EXPECT_EQ(ReadAll(windowsIni).substr(0, s.Path("Data").size()), s.Path("Data")) << what;
    }
    rt::RemoveFile(windowsIni);
  }
  rt::SetAttributes(s.Path("Velmor.exe"), 0);
  AppDir = Disc() + "\\";
  f->Hide();
}

// The menu opens under its button, at its stated point, with its four items and their enabling.
TEST_F(UserEntries, TheMenuOpensUnderItsButtonAndFollowsTheEntryOnDisplay) {
  auto f = Open();
  EXPECT_EQ(Captions(f->CustomEntriesMenu), (Lines{"Εμφάνιση Επεξεργασμένων Λημμάτων", "Εισαγωγή Νέου Λήμματος",
                                                  "Τροποποίηση Λήμματος", "Διαγραφή Λήμματος"}));
  int opened = 0;
  ui::PopupMenu::SetOpenHook([&](const ui::PopupMenu::OpenMenu& m) {
    ++opened;
    EXPECT_EQ(m.popup, &f->CustomEntriesMenu);
    RECT r;
    GetWindowRect(f->Handle(), &r);
    EXPECT_EQ(m.x, r.left + f->CustomEntries_Button.Left() + 4);
    EXPECT_EQ(m.y, r.top + f->CustomEntries_Button.Top() + f->CustomEntries_Button.Height() + 22);
    EndMenu();
  });
  f->CustomEntries_Button.Click();
  EXPECT_EQ(opened, 1);
  Retype(*f, L"cat");
  EXPECT_TRUE(f->ModifyEntryItem.Enabled);
  EXPECT_FALSE(f->DeleteEntryItem.Enabled);
  // The listing of the user's entries empties the search box and the display.
  f->CustomEntriesItem.OnClick(f->CustomEntriesItem);
  EXPECT_EQ(f->Entry_Text.Text(), "");
  EXPECT_FALSE(f->ModifyEntryItem.Enabled);
  EXPECT_EQ(f->Entries_List.Count(), 0) << "no user files";
  f->Hide();
}

}  // namespace
