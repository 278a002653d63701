// The dictionary's main window under Wine, in process, on the sample disc: start-up, typing with
// real edit messages, the list after each keystroke and the entry shown on an exact match, the
// Enter, arrow and page keys, the search dialog through the modal hook, the hidden button, the
// double-click word pick, the back and forward history with both menus, the user's own entries,
// the list's hint while the text pane has no size, the user files found through the Data folder
// or the ini file, the keyboard layouts; the toolbar's hover rule under real mouse moves, the pin,
// the resize, the list's tooltip, exit; the about box, the abbreviation table, the help page and
// the presentation program.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "CopyrightFormU.h"
#include "Dialogs.h"
#include "EntryDisplay.h"
#include "Fixtures.h"
#include "Folders.h"
#include "ListScans.h"
#include "Main.h"
#include "MainData.h"
#include "FullText.h"
#include "MainLex.h"
#include "MessageFormU.h"
#include "Scratch.h"
#include "Screen.h"
#include "SearchFormU.h"
#include "Shell.h"
#include "ShortCutsFormU.h"
#include "UiTestForm.h"
#include "VelmorTest.h"
#include "WendleLib.h"

namespace {

using namespace velmortest;

TEST_F(Velmor, StartsOnTheDiscWithItsControlsAndItsData) {
  auto f = Open();
  EXPECT_EQ(AppDir, Disc() + "\\");
  EXPECT_EQ(ui::Application::Get().Title(), "Velmoria");
  EXPECT_EQ(f->Caption(), "Velmoria");
  RECT r;
  GetWindowRect(f->Handle(), &r);
  EXPECT_EQ(r.right - r.left, f->Exit_Button.Left() + f->Exit_Button.Width() + 12);
  EXPECT_EQ(f->Exit_Button.Top(), 2) << "the toolbar at rest";
  EXPECT_FALSE(f->Line_Image.GetPicture().Empty());
  EXPECT_EQ(ListMode, FillMode::Start);
  EXPECT_EQ(f->CurrentLanguage(), Language::English);
  EXPECT_TRUE(f->Entry_Text.Focused());
  EXPECT_EQ(f->Entries_List.Count(), 0);
  EXPECT_EQ(EnglishIndex[1].Headword.Str(), "A");
  EXPECT_NE(GreekIndex[GreekEntryCount].Number, 0);
  EXPECT_FALSE(f->WholeLex_Button.Visible());
  EXPECT_EQ(f->WholeLex_Button.Text(), "Όλα τα Λήμματα");
  EXPECT_EQ(f->Fill_List_Button.Width(), 1);
  EXPECT_EQ(f->DefaultButton(), &f->Fill_List_Button);
  struct Hint {
    const ui::Control& control;
    const char* hint;
  };
  for (const Hint& h : {Hint{f->Lang_Button, "Επιλογή Γλώσσας"}, Hint{f->Search_Button, "Αναζητήσεις"},
                        Hint{f->PrevMenu_Button, "Λίστα Προηγουμένων Λημμάτων"}, Hint{f->Exit_Button, "Έξοδος"},
                        Hint{f->Entry_Text, "Λήμμα προς Αναζήτηση"}, Hint{f->DorvImage, "Παρουσίαση Εκδόσεων Dorvaki"},
                        Hint{f->CopyrightLabel, "Πληροφορίες Copyright"}})
    EXPECT_EQ(h.control.Hint, h.hint);
  EXPECT_EQ(f->Dorvakis_Label.Text(), "ΕΚΔΟΣΕΙΣ DORVAKI");
  // Every toolbar button has its glyph; the language button shows the British flag.
  for (const ui::BitBtn* b : {&f->Help_Button, &f->DescrSearch_Button, &f->Copy_Button, &f->Print_Button,
                              &f->Paste_Button, &f->Prev_Button, &f->Next_Button, &f->PrevMenu_Button,
                              &f->NextMenu_Button, &f->Exit_Button, &f->Pin_Button, &f->Search_Button,
                              &f->ShortCuts_Button, &f->AutoTranslate_Button, &f->CustomEntries_Button})
    EXPECT_FALSE(b->Glyph().Empty()) << b->Name;
  EXPECT_EQ(f->Lang_Button.Glyph().Pixel(18, 12), f->EnImage.GetPicture().Pixel(18, 12));
  EXPECT_FALSE(f->ModifyEntryItem.Enabled);
  f->Hide();
}

TEST_F(Velmor, TypingListsAtEveryKeystrokeAndShowsAnExactHeadword) {
  auto f = Open();
  struct Case {
    std::wstring typed;
    uint8_t greek;
    const char* first;  // the first item
    int count;          // -1: not checked
    bool shown;         // the first item is shown at once
  };
  const Case cases[] = {
      {L"c", 0, "C", 5853, true},
      {L"ca", 0, "CA", 1085, true},
      {L"cat", 0, "cat", 146, true},
      {L"CAT", 0, "cat", 146, true},
      {L"cAt", 0, "cat", 146, true},
      {L"catzz", 0, "cat", 146, false},  // the longest beginning that some headword has
      {L"xqzw", 0, "X", 67, false},
      {L"new york", 0, "New York", 3, false},  // its key holds no blank
      {L"well-known", 0, "well-known", 1, false},  // typed with its hyphen, stored without
      {L"ανθρωπ", 1, "ανθρωπάριο", 39, false},
      {L"ανθρωπια", 1, "ανθρωπιά", -1, true},
      {L"ανθρωπιά", 1, "ανθρωπιά", -1, true},
      {L"ΑΝΘΡΩΠΙΑ", 1, "ανθρωπιά", -1, true},
      {L"Ανθρωπιά", 1, "ανθρωπιά", -1, true},
      {L"α", 1, "α", 6698, true},
      // A capital sigma folds to σ, the headword ends in ς; the key keeps Ϋ, the headword has ϋ.
      {L"ΛΌΡΔΟΣ", 1, "λόρδος", 1, true},
      {L"ΛΟΡΔΟΣ", 1, "λόρδος", 1, true},
      {L"λορδοσ", 1, "λόρδος", 1, true},
      {L"ΠΡΟΫΠΟΘΕΣΗ", 1, "προϋπόθεση", 1, true},
      {L"ΠΡΟΫΠΑΝΤΗΣ", 1, "προϋπάντηση", -1, false},
  };
  for (const Case& c : cases) {
    Retype(*f, c.typed);
    const std::string what = f->Entry_Text.Text();
    EXPECT_EQ(f->CurrentLanguage() == Language::Greek, c.greek) << what;
    ASSERT_GT(f->Entries_List.Count(), 0) << "case " << (&c - cases);
    EXPECT_EQ(f->Entries_List.Item(0), c.first) << what;
    if (c.count >= 0) { EXPECT_EQ(f->Entries_List.Count(), c.count) << what; }
    EXPECT_EQ(f->EntryPositions().size(), static_cast<size_t>(f->Entries_List.Count()));
    EXPECT_EQ(f->Entries_List.ItemIndex(), 0);
    if (c.shown) {
      EXPECT_EQ(f->Entry_Label.Text(), Record(*f, 0).Headword.Str()) << what;
      EXPECT_EQ(f->Description_Text.Text(), BuiltInText(Record(*f, 0))) << what;
      EXPECT_FALSE(f->Description_Text.Text().empty());
      EXPECT_TRUE(f->ModifyEntryItem.Enabled);
    } else {
      EXPECT_EQ(f->Entry_Label.Text(), "") << what;
      EXPECT_EQ(f->Description_Text.Text(), "") << what;
    }
  }
  // The list after each keystroke of one word.
  f->Entry_Text.SetText("");
  const std::vector<std::pair<wchar_t, int>> steps = {{L'a', 2778}, {L'b', 159}, {L'a', -1}};
  for (const auto& s : steps) {
    Type(*f, std::wstring(1, s.first));
    if (s.second >= 0) { EXPECT_EQ(f->Entries_List.Count(), s.second) << f->Entry_Text.Text(); }
    EXPECT_EQ(PrepareQuery(f->Entry_Text.Text(), Language::English).substr(0, 1), "a");
  }
  // A long pasted text lists what its longest beginning that a headword has lists.
  f->Entry_Text.SetText("cat" + std::string(4997, 'q'));
  EXPECT_EQ(f->Entries_List.Count(), 146);
  EXPECT_EQ(f->Entries_List.Item(0), "cat");
  EXPECT_EQ(f->Description_Text.Text(), "");
  // Only blanks: the display empties.
  Retype(*f, L"   ");
  EXPECT_EQ(f->Entries_List.Count(), 0);
  EXPECT_EQ(f->Description_Text.Text(), "");
  f->Hide();
}

TEST_F(Velmor, EnterListsAgainWithoutShowingAndTheKeysWalkTheList) {
  auto f = Open();
  Retype(*f, L"cat");
  ASSERT_FALSE(f->Description_Text.Text().empty());
  uitest::ControlTest::Key(f->Entry_Text.Handle(), VK_RETURN);
  uitest::Pump(50);
  EXPECT_EQ(f->Entries_List.Count(), 146);
  EXPECT_EQ(f->Entries_List.ItemIndex(), 0);
  EXPECT_EQ(f->Description_Text.Text(), "") << "Enter shows no entry";

  Retype(*f, L"ab");  // 159 items; "ab" is no headword
  const int page = f->Entries_List.Height() / 16;
  ASSERT_GT(page, 2);
  const int last = f->Entries_List.Count() - 1;
  struct Step {
    WPARAM key;
    int selection;
  };
  for (const Step& s : {Step{VK_DOWN, 1}, Step{VK_DOWN, 2}, Step{VK_UP, 1}, Step{VK_NEXT, 1 + page},
                        Step{VK_PRIOR, 1}, Step{VK_PRIOR, 0}, Step{VK_UP, 0}, Step{VK_END, 0}}) {
    KeyDown(*f, s.key);
    EXPECT_EQ(f->Entries_List.ItemIndex(), s.selection) << s.key;
  }
  EXPECT_EQ(f->Entry_Label.Text(), "abaca") << "the last step that moved showed its item";
  EXPECT_TRUE(f->Entry_Text.Focused()) << "the focus comes back to the search box";
  f->Entries_List.SetItemIndex(last - 2);
  KeyDown(*f, VK_NEXT);
  EXPECT_EQ(f->Entries_List.ItemIndex(), last);
  EXPECT_EQ(f->Entry_Label.Text(), Record(*f, last).Headword.Str());
  KeyDown(*f, VK_DOWN);
  EXPECT_EQ(f->Entries_List.ItemIndex(), last) << "nothing below the last";
  // Nothing selected: Down selects the first item, Page Down the item at page - 1.
  for (const Step& s : {Step{VK_DOWN, 0}, Step{VK_NEXT, page - 1}, Step{VK_UP, -1}}) {
    f->Entries_List.SetItemIndex(-1);
    KeyDown(*f, s.key);
    EXPECT_EQ(f->Entries_List.ItemIndex(), s.selection) << s.key;
  }
  f->Hide();
}

// Small indexes in place of the loaded ones: filler records that no query finds, with the
// entries that the search cases list at chosen positions (the letter tables' starts included).
struct FixtureEntry {
  bool greek;
  int32_t position;
  const char* headword;
  bool field;  // carries the subject field of the case table
};
void UseFixtureIndexes(const std::vector<FixtureEntry>& entries, const std::string& code) {
  for (Index* index : {&EnglishIndex, &GreekIndex}) {
    const int32_t count = index == &EnglishIndex ? EnglishEntryCount : GreekEntryCount;
    index->assign(IndexSlots, IndexRecord{});
    for (int32_t p = 1; p <= count; ++p) {
      (*index)[p].Number = static_cast<uint16_t>(p);
      (*index)[p].Headword.Assign("~");
      (*index)[p].Origin = 'L';
    }
  }
  for (const FixtureEntry& e : entries) {
    IndexRecord& r = (e.greek ? GreekIndex : EnglishIndex)[e.position];
    r.Headword.Assign(e.headword);
    r.Category.Assign(e.field ? code : "");
  }
}

// The code of the first row the dialog offers as a subject field (its item 1).
std::string FirstFieldCode() {
  for (int32_t row = 1; row <= AbbreviationCount; ++row)
    if (Abbreviations[row].SubjectField) return Abbreviations[row].Code.Str();
  return {};
}

TEST_F(Velmor, TheSearchDialogRunsEachModeOfItsTable) {
  auto f = Open();
  const std::string code = FirstFieldCode();
  ASSERT_FALSE(code.empty());
  const int32_t c = EnglishLetterStart['c' - 'a'].First, e = EnglishLetterStart['e' - 'a'].First;
  const int32_t r = EnglishLetterStart['r' - 'a'].First, z = EnglishLetterStart['z' - 'a'].First;
  UseFixtureIndexes({{false, 3, "abacus", true},      {false, 4, "ably", false},
                     {false, 5, "abjectly", false},   {false, 6, "badly", false},
                     {false, 10, "catapult", false},  // before the letter table's start of "c"
                     {false, c, "cat", false},        {false, c + 1, "catalog", true},
                     {false, c + 2, "biology", false}, {false, e, "eurhythmy", false},
                     {false, e + 1, "ecologist", false}, {false, r, "rhythm", false},
                     {false, r + 1, "rhythmic", false}, {false, z, "zoology", false},
                     {true, 100, "άνθρωπος", true},   {true, 101, "ανθρωπιά", false},
                     {true, 102, "ανθρώπινος", false}, {true, 103, "θρόνος", false},
                     {true, 104, "λογικός", false}},
                    code);
  struct Case {
    const char* start;
    const char* contain;
    const char* end;
    bool field;  // the first subject field chosen, else none
    bool ok;
    const char* box;  // the search box afterwards
    Lines listed;
    Language language;
  };
  const Case cases[] = {
      {"cat", "", "", false, false, "xyz", {}, Language::English},  // cancelled: the list stays
      {"", "", "", false, true, "", {}, Language::English},
      {"cat", "", "", false, true, "cat", {"cat", "catalog"}, Language::English},
      {"", "ythm", "", false, true, "ythm", {"eurhythmy", "rhythm", "rhythmic"}, Language::English},
      {"", "", "ology", false, true, "ology", {"biology", "zoology"}, Language::English},
      {"ab", "", "ly", false, true, "", {"ably", "abjectly"}, Language::English},
      {"", "ΘΡΩ", "ος", false, true, "", {"άνθρωπος", "ανθρώπινος"}, Language::Greek},
      // Capitals ending in sigma find the headwords that end in final sigma.
      {"", "", "ΙΚΟΣ", false, true, "ΙΚΟΣ", {"λογικός"}, Language::Greek},
      {"", "ΝΟΣ", "", false, true, "ΝΟΣ", {"ανθρώπινος", "θρόνος"}, Language::Greek},
      {"ΛΟΓ", "", "ΚΟΣ", false, true, "", {"λογικός"}, Language::Greek},
      {"", "", "", true, true, "", {"abacus", "catalog", "άνθρωπος"}, Language::English},
      {"a", "", "", true, true, "a", {"abacus"}, Language::English},
  };
  for (const Case& k : cases) {
    Retype(*f, L"xyz");
    const Lines before = f->Entries_List.Items();
    int fields = 0;
    ui::Application::Get().SetDialogHook([&](const ui::OpenDialog& o) {
      auto* d = dynamic_cast<TSearchForm*>(o.form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->Caption(), "Κριτήρια Αναζήτησης Λημμάτων");
      EXPECT_TRUE(d->Start_Edit.Focused());
      EXPECT_EQ(d->ShortCuts_Combo.Item(0), "");
      EXPECT_EQ(d->ShortCuts_Combo.ItemIndex(), 0);
      fields = d->ShortCuts_Combo.Count() - 1;
      d->Start_Edit.SetText(k.start);
      d->Contain_edit.SetText(k.contain);
      d->End_Edit.SetText(k.end);
      d->ShortCuts_Combo.SetItemIndex(k.field ? 1 : 0);
      (k.ok ? d->BitBtn1 : d->BitBtn2).Click();
    });
    f->Search_Button.Click();
    ui::Application::Get().SetDialogHook(nullptr);
    const std::string what = std::string(k.start) + "/" + k.contain + "/" + k.end + "/" + (k.field ? code : "");
    EXPECT_EQ(fields, 150) << "the rows flagged as subject fields";
    EXPECT_EQ(f->Entry_Text.Text(), k.box) << what;
    EXPECT_TRUE(f->Entry_Text.Focused());
    if (!k.ok) {
      EXPECT_EQ(f->Entries_List.Items(), before) << what;
      continue;
    }
    EXPECT_EQ(f->Entries_List.Items(), k.listed) << what;
    EXPECT_EQ(f->EntryPositions().size(), k.listed.size()) << what;
    if (k.listed.empty()) continue;
    EXPECT_EQ(f->Entries_List.ItemIndex(), 0);
    EXPECT_EQ(f->Description_Text.Text(), "") << "a fill shows no entry";
    for (size_t i = 0; i < k.listed.size(); ++i)
      EXPECT_EQ(Record(*f, static_cast<int>(i)).Headword.Str(), k.listed[i]) << what << ": the position listed";
    EXPECT_EQ(SearchCategory, k.field ? code : "") << what;
    EXPECT_EQ(f->CurrentLanguage(), k.language) << what;
  }
  f->Hide();
}

TEST_F(Velmor, TheHiddenButtonListsTheEnglishHeadwords) {
  auto f = Open();
  Retype(*f, L"cat");
  f->WholeLex_Button.Click();
  EXPECT_EQ(f->Entry_Text.Text(), "");
  EXPECT_EQ(f->Entries_List.Count(), 32736);
  EXPECT_EQ(f->Entries_List.Item(0), "A");
  EXPECT_EQ(f->EntryPositions().back(), 32736);
  EXPECT_EQ(f->Entries_List.ItemIndex(), -1);
  f->Hide();
}

TEST_F(Velmor, DoubleClickLooksUpTheWordUnderTheMouse) {
  auto f = Open();
  const std::string text = "see (άνθρωπος), well-known; προϊόν 123 end";
  struct Case {
    const char* word;  // double-clicked inside it
    const char* box;
  };
  for (const Case c : {Case{"άνθρωπος", "άνθρωπος"}, Case{"προϊόν", "προ"}, Case{"123", ""}}) {
    Retype(*f, L"xyz");
    f->Description_Text.SetText(text);
    const int at = static_cast<int>(text.find(c.word)) + 1;
    const LRESULT pos = SendMessageW(f->Description_Text.Handle(), EM_POSFROMCHAR, at, 0);
    const LPARAM point = MAKELPARAM(LOWORD(pos) + 1, HIWORD(pos) + 3);
    SendMessageW(f->Description_Text.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(f->Description_Text.Handle(), WM_LBUTTONUP, 0, point);
    SendMessageW(f->Description_Text.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    SendMessageW(f->Description_Text.Handle(), WM_LBUTTONUP, 0, point);
    EXPECT_EQ(f->Entry_Text.Text(), c.box) << c.word << " selected: " << f->Description_Text.SelText();
  }
  // The picked word is looked up as if typed.
  EXPECT_EQ(f->Entries_List.Count(), 0);
  f->Hide();
}

TEST_F(Velmor, BackAndForwardWalkTheHistoryThroughButtonsAndMenus) {
  auto f = Open();
  auto show = [&](const char* word) {
    f->Entry_Text.SetText(word);
    ASSERT_EQ(f->Entry_Label.Text(), word);
  };
  auto expect = [&](const char* shown, const Lines& back, const Lines& forward, const char* step) {
    EXPECT_EQ(f->Entry_Label.Text(), shown) << step;
    EXPECT_EQ(f->Entry_Text.Text(), shown) << step;
    EXPECT_EQ(f->Entries_List.Count(), 1) << step;
    EXPECT_EQ(f->Description_Text.Text(), BuiltInText(Record(*f, 0))) << step;
    EXPECT_EQ(Captions(f->PrevMenu), back) << step;
    EXPECT_EQ(Captions(f->NextMenu), forward) << step;
  };
  // Entries of one or two characters are never recorded.
  Type(*f, L"cat");
  EXPECT_TRUE(Captions(f->PrevMenu).empty());
  show("dog");
  show("aback");
  EXPECT_EQ(Captions(f->PrevMenu), (Lines{"dog", "cat"}));
  f->Prev_Button.Click();
  expect("dog", {"cat"}, {"aback"}, "back");
  f->Prev_Button.Click();
  expect("cat", {}, {"dog", "aback"}, "back again");
  f->Prev_Button.Click();
  expect("cat", {}, {"dog", "aback"}, "nothing further back");
  f->Next_Button.Click();
  expect("dog", {"cat"}, {"aback"}, "forward");
  // The menus open under their main buttons; an item chosen jumps there.
  int opened = 0;
  int choose = 0;
  ui::PopupMenu::SetOpenHook([&](const ui::PopupMenu::OpenMenu& m) {
    ++opened;
    const ui::Control& under = m.popup == &f->PrevMenu ? f->Prev_Button : f->Next_Button;
    RECT r;
    GetWindowRect(f->Handle(), &r);
    EXPECT_EQ(m.x, r.left + under.Left() + 4);
    EXPECT_EQ(m.y, r.top + under.Top() + under.Height() + 22);
    RECT item;
    ASSERT_TRUE(GetMenuItemRect(nullptr, m.menu, static_cast<UINT>(choose), &item));
    uitest::MouseClickAt({(item.left + item.right) / 2, (item.top + item.bottom) / 2}, false);
  });
  choose = 0;
  f->NextMenu_Button.Click();
  expect("aback", {"dog", "cat"}, {}, "forward menu");
  choose = 1;
  f->PrevMenu_Button.Click();
  expect("cat", {"aback", "dog"}, {}, "back menu");
  EXPECT_EQ(opened, 2);
  // Showing the entry on screen again records it once, in front.
  f->Entries_ListClick(f->Entries_List);
  EXPECT_EQ(Captions(f->PrevMenu), (Lines{"cat", "aback", "dog"}));
  // Choosing the entry on screen from the back menu: the display's new record of it stays.
  choose = 0;
  f->PrevMenu_Button.Click();
  expect("cat", {"cat", "aback", "dog"}, {}, "back menu, the entry on screen");
  // Every new look-up ends the forward history.
  f->Prev_Button.Click();
  EXPECT_FALSE(Captions(f->NextMenu).empty());
  show("dog");
  EXPECT_TRUE(Captions(f->NextMenu).empty());
  f->Hide();
}

// A Greek headword that begins with digits is recorded from the Greek index, and going back looks
// it up there again (its first character alone would choose English).
TEST_F(Velmor, GoingBackToAGreekHeadwordThatBeginsWithDigitsShowsThatEntry) {
  auto f = Open();
  Retype(*f, L"\u03b4\u03b5\u03ba\u03b5\u03bc\u03b2\u03c1\u03af\u03bf\u03c5");  // δεκεμβρίου
  int item = -1;
  for (int i = 0; i < f->Entries_List.Count(); ++i)
    if (f->Entries_List.Item(i) == "26 Δεκεμβρίου") item = i;
  ASSERT_GE(item, 0);
  f->Entries_List.SetItemIndex(item);
  f->Entries_ListClick(f->Entries_List);
  const std::string text = f->Description_Text.Text();
  ASSERT_FALSE(text.empty());
  f->Entry_Text.SetText("cat");
  f->Prev_Button.Click();
  EXPECT_EQ(f->Entry_Text.Text(), "26 Δεκεμβρίου");
  EXPECT_EQ(f->CurrentLanguage(), Language::Greek);
  EXPECT_EQ(f->Entry_Label.Text(), "26 Δεκεμβρίου");
  EXPECT_EQ(f->Description_Text.Text(), text);
  EXPECT_EQ(Captions(f->NextMenu), (Lines{"cat"}));
  f->Hide();
}

TEST_F(Velmor, TheBackHistoryHoldsFifteenEntries) {
  auto f = Open();
  Retype(*f, L"ab");
  for (int i = 0; i < 18; ++i) KeyDown(*f, VK_DOWN);
  ASSERT_EQ(f->PrevMenu.Count(), 15);
  EXPECT_EQ(f->PrevMenu.Item(0).Caption, f->Entries_List.Item(17));
  EXPECT_EQ(f->PrevMenu.Item(14).Caption, f->Entries_List.Item(3));
  EXPECT_EQ(f->PrevMenu.Item(0).Tag, f->EntryPositions()[17]);
  f->Hide();
}

TEST_F(Velmor, WithoutRoomForTheTextTheListsHintCarriesTheEntry) {
  auto f = Open();
  const ui::Bounds pane = f->Description_Text.GetBounds();
  f->Description_Text.SetBounds(pane.left, pane.top, 0, pane.height);
  Retype(*f, L"cat");
  ASSERT_FALSE(f->Description_Text.Text().empty());
  EXPECT_EQ(f->Entries_List.Hint, "cat\r\n" + f->Description_Text.Text());
  EXPECT_EQ(ui::Application::Get().HintHidePause, 10000);
  f->Description_Text.SetBounds(pane);
  f->Entries_ListClick(f->Entries_List);
  EXPECT_EQ(f->Entries_List.Hint, "");
  f->Hide();
}

// The user's own files: an entry of their own after "cat" and a supplement to "cat".
TEST_F(Velmor, UserEntriesAreMarkedAndSupplementsComposed) {
  int catNumber = 0;
  {
    auto f = Open();
    Retype(*f, L"cat");
    catNumber = Record(*f, 0).Number;
    f->Hide();
  }
  Scratch user("velmor_user");
  const auto line = UserIndexLine;
  const std::string own = "Η δική μου γάτα.", more = "Γατούλα.";
  const std::string code = Abbreviations[1].Code.Str();
  WriteAll(user.Path("VelmorC.tbo"), ScrambleText(own, 0) + ScrambleText(more, 0));
  WriteAll(user.Path("VelmorIC.tbo"),
           ScrambleText(line(catNumber, 60001, "catzilla", 1, static_cast<int>(own.size()), code), 0) + "\r\n" +
               ScrambleText(line(catNumber, catNumber, "", 1 + static_cast<int>(own.size()),
                                 static_cast<int>(more.size()), ""), 0) + "\r\n");
  TMainLex f;
  EnglishCustomData = user.Path("VelmorC.tbo");
  EnglishCustomIndex = user.Path("VelmorIC.tbo");
  f.ShowForm();
  Retype(f, L"catz");
  ASSERT_GT(f.Entries_List.Count(), 0);
  EXPECT_EQ(f.Entries_List.Item(0), "catzilla *");
  Retype(f, L"catzilla");
  EXPECT_EQ(f.Entry_Label.Text(), "catzilla");
  EXPECT_EQ(f.Description_Text.Text(), code + "\r\n" + own);
  EXPECT_TRUE(f.DeleteEntryItem.Enabled);
  Retype(f, L"cat");
  ASSERT_EQ(f.Entries_List.Item(0), "cat") << "a supplemented entry carries no mark";
  EXPECT_EQ(f.Description_Text.Text(), BuiltInText(Record(f, 0)) + "\r\n\r\nΣυμπλήρωση δική σας:\r\n" + more + "\r\n");
  EXPECT_FALSE(f.DeleteEntryItem.Enabled);
  EXPECT_TRUE(f.ModifyEntryItem.Enabled);
  // Back to the user's entry: listed with its mark, the box without it, no look-up.
  f.Prev_Button.Click();
  EXPECT_EQ(f.Entry_Text.Text(), "catzilla");
  ASSERT_EQ(f.Entries_List.Count(), 1);
  EXPECT_EQ(f.Entries_List.Item(0), "catzilla *");
  EXPECT_EQ(f.Description_Text.Text(), code + "\r\n" + own);
  // The user-entries listing: English first, the supplemented one too.
  f.Entry_Text.SetText("");
  f.FillEntriesList(ListMode, 0, CategoryFilter, true);
  EXPECT_EQ(f.Entries_List.Items(), (Lines{"cat", "catzilla *"}));
  f.Hide();
}

TEST_F(Velmor, WithoutTheLinePictureTheWindowStaysEmptyButWorks) {
  Scratch s("velmor_bare");
  rt::SetCurrentDir(s.Dir());
  auto f = Open();
  EXPECT_EQ(AppDir, s.Dir() + "\\");
  EXPECT_TRUE(f->Line_Image.GetPicture().Empty());
  EXPECT_EQ(ListMode, FillMode::Start) << "left from an earlier window of this process";
  Retype(*f, L"cat");
  EXPECT_EQ(f->EntryPositions().size(), static_cast<size_t>(f->Entries_List.Count()));
  f->Hide();
  rt::SetCurrentDir(Disc());
}

// Where start-up finds the user's files: the Data folder's user text files first, else the ini
// file in the Windows folder, else "c:\Velmor.ini".
TEST_F(Velmor, StartUpFindsTheUserFilesThroughTheDataFolderOrTheIniFile) {
  Scratch s("velmor_start");
  rt::ForceDirectories(s.Path("Data"));
  const std::string windowsIni = rt::WindowsDir(WindowsDirCapacity) + "\\Velmor.ini";
  const std::string rootIni = IniFallbackPath;
  ASSERT_FALSE(rt::FileExists(windowsIni));
  ASSERT_FALSE(rt::FileExists(rootIni));
  struct Case {
    const char* dataFile;   // in Data\, or null
    const char* windows;    // the Windows folder's ini content, or null
    const char* root;       // c:\Velmor.ini's content, or null
    std::string folder;     // expected, with its trailing backslash; empty: none
    std::string ini;        // expected IniPath
  };
  const Case cases[] = {
      {"VelmorHC.tbo", "C:\\elsewhere\r\n", nullptr, s.Path("Data") + "\\", ""},
      {"VelmorC.tbo", nullptr, nullptr, s.Path("Data") + "\\", ""},
      {nullptr, "C:\\first\r\n", "C:\\second\r\n", "C:\\first\\", windowsIni},
      {nullptr, nullptr, "C:\\Οι λέξεις μου \r\n", "C:\\Οι λέξεις μου \\", rootIni},
      {nullptr, "\r\nC:\\later\r\n", nullptr, "", windowsIni},
      {nullptr, "", nullptr, "", windowsIni},
      {"VelmorIC.tbo", nullptr, nullptr, "", ""},  // an index alone is no user text file
  };
  for (const Case& c : cases) {
    for (const char* n : {"VelmorC.tbo", "VelmorHC.tbo", "VelmorIC.tbo"}) rt::RemoveFile(s.Path(std::string("Data\\") + n));
    if (c.dataFile) WriteAll(s.Path(std::string("Data\\") + c.dataFile), "x");
    if (c.windows) WriteAll(windowsIni, c.windows);
    if (c.root) WriteAll(rootIni, c.root);
    ResetUnit();
    rt::SetCurrentDir(s.Dir());
    {
      TMainLex f;
      const std::string what = std::string(c.dataFile ? c.dataFile : "-") + " " + (c.windows ? c.windows : "-");
      EXPECT_EQ(IniPath, c.ini) << what;
      const auto expectPath = [&](const std::string& var, const char* name) {
        EXPECT_EQ(var, c.folder.empty() ? "" : c.folder + name) << what;
      };
      expectPath(EnglishCustomData, "VelmorC.tbo");
      expectPath(GreekCustomData, "VelmorHC.tbo");
      expectPath(EnglishCustomIndex, "VelmorIC.tbo");
      expectPath(GreekCustomIndex, "VelmorHIC.tbo");
      expectPath(TempDataFile, "templex.tbo");
      expectPath(TempIndexFile, "tempi.tbo");
    }
    rt::RemoveFile(windowsIni);
    rt::RemoveFile(rootIni);
  }
  rt::SetCurrentDir(Disc());
}

// The layouts of the system: the English one at start, the Greek one with Greek, back again.
TEST_F(Velmor, TheLanguageButtonSwitchesTheLayoutAndTheFlag) {
  auto f = Open();
  const bool greekSystem = PRIMARYLANGID(GetUserDefaultLangID()) == LANG_GREEK;
  std::printf("keyboard layouts: Greek %p, English %p\n", static_cast<void*>(GreekLayout),
              static_cast<void*>(EnglishLayout));
  if (greekSystem) EXPECT_NE(GreekLayout, nullptr);
  else EXPECT_NE(EnglishLayout, nullptr);
  if (EnglishLayout) { EXPECT_EQ(GetKeyboardLayout(0), EnglishLayout); }
  Retype(*f, L"cat");
  f->Lang_Button.Click();
  EXPECT_EQ(f->CurrentLanguage(), Language::Greek);
  EXPECT_EQ(f->Entry_Text.Text(), "");
  EXPECT_EQ(f->Entries_List.Count(), 0) << "emptying the box empties the list";
  EXPECT_TRUE(f->Entry_Text.Focused());
  EXPECT_EQ(f->Lang_Button.Glyph().Pixel(3, 3), f->GrImage.GetPicture().Pixel(3, 3));
  if (GreekLayout) { EXPECT_EQ(GetKeyboardLayout(0), GreekLayout); }
  // The first letter decides: Greek capital alpha with tonos is Greek, iota with dialytika and
  // tonos, a digit or a Latin letter English.
  struct Case {
    std::wstring typed;
    uint8_t greek;
  };
  for (const Case& c : {Case{L"\u0386\u03bb\u03c6\u03b1", 1}, Case{L"\u0390", 0}, Case{L"7\u03b1", 0},
                        Case{L"b", 0}, Case{L"\u03c9", 1}}) {
    Retype(*f, c.typed);
    EXPECT_EQ(f->CurrentLanguage() == Language::Greek, c.greek) << f->Entry_Text.Text();
  }
  // With an empty search box the button changes only the language: emptying an empty box is no
  // change and runs no look-up, so a list made without search text stays.
  f->Entry_Text.SetText("");
  f->WholeLex_Button.Click();
  const int listed = f->Entries_List.Count();
  ASSERT_GT(listed, 0);
  f->Lang_Button.Click();
  EXPECT_EQ(f->Entries_List.Count(), listed);
  EXPECT_EQ(f->CurrentLanguage(), Language::English);
  EXPECT_EQ(f->Lang_Button.Glyph().Pixel(3, 3), f->EnImage.GetPicture().Pixel(3, 3));
  if (EnglishLayout) { EXPECT_EQ(GetKeyboardLayout(0), EnglishLayout); }
  f->Hide();
}

// The full-text search through its prompt, on the sample disc.
class FullTextSearch : public Velmor {
 protected:
  // Clicks the toolbar button; the prompt is answered with the text, by OK or by Cancel.
  static void Search(TMainLex& f, const std::string& text, bool ok = true) {
    bool shown = false;
    ui::Application::Get().SetDialogHook([&](const ui::OpenDialog& o) {
      auto* d = dynamic_cast<TMessageForm*>(o.form);
      ASSERT_NE(d, nullptr);
      shown = true;
      EXPECT_EQ(d->Caption(), "Αναζήτηση στις Ερμηνείες");
      EXPECT_TRUE(d->DescrSearch_Edit.Focused());
      EXPECT_EQ(d->DescrSearch_Edit.Text(), "");
      EXPECT_EQ(d->Memo1.Lines(), (Lines{"Η αναζήτηση αυτή ίσως χρειαστεί", "μερικά λεπτά για να ολοκληρωθεί."}));
      d->DescrSearch_Edit.SetText(text);
      (ok ? d->BitBtn1 : d->BitBtn2).Click();
    });
    f.DescrSearch_Button.Click();
    ui::Application::Get().SetDialogHook(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(f.Entry_Text.Focused());
  }
  // The entry text behind list item i, folded as a search in that language folds it.
  static std::string FoldedText(TMainLex& f, int i, Language language) {
    return FoldForFullText(BuiltInText(Record(f, i)), language);
  }
};

TEST_F(FullTextSearch, ListsEveryEntryWhoseTextHoldsTheWordEnglishHitsFirst) {
  auto f = Open();
  struct Case {
    const char* query;
    const char* word;  // as the texts hold it, folded
    Language language;
    const char* english;  // a headword among the English hits, or none
    const char* greek;    // one among the Greek hits
  };
  const Case cases[] = {
      {"ΣΠΊΤΙ", "σπιτι", Language::Greek, "house", "σπίτι"},
      {"House", "house", Language::English, nullptr, "σπίτι"},
  };
  for (const Case& c : cases) {
    Retype(*f, L"cat");
    Search(*f, c.query);
    EXPECT_EQ(f->Entry_Text.Text(), c.query);
    EXPECT_EQ(f->CurrentLanguage(), c.language) << c.query;
    EXPECT_EQ(f->Entries_List.ItemIndex(), -1) << "nothing selected";
    EXPECT_EQ(f->Description_Text.Text(), "");
    const int n = f->Entries_List.Count();
    ASSERT_GT(n, 0) << c.query;
    ASSERT_EQ(f->EntryPositions().size(), static_cast<size_t>(n));
    bool inGreek = false, english = false, greekHit = false;
    for (int i = 0; i < n; ++i) {
      const std::string item = f->Entries_List.Item(i);
      const bool greekItem = IsGreekWord(item);
      EXPECT_FALSE(inGreek && !greekItem) << "English hits come before the Greek ones: " << item;
      inGreek = inGreek || greekItem;
      english = english || !c.english || item == c.english;
      greekHit = greekHit || item == c.greek;
      EXPECT_TRUE(ContainsWholeWord(FoldedText(*f, i, c.language), c.word)) << c.query << ": " << item;
    }
    EXPECT_TRUE(english && greekHit) << c.query << ": " << n << " hits";
  }
  // A click on a hit shows its entry; typing looks words up again.
  f->Entries_List.SetItemIndex(0);
  f->Entries_ListClick(f->Entries_List);
  EXPECT_EQ(f->Description_Text.Text(), BuiltInText(Record(*f, 0)));
  Retype(*f, L"cat");
  ASSERT_GT(f->Entries_List.Count(), 0);
  EXPECT_EQ(f->Entries_List.Item(0), "cat");
  f->Hide();
}

TEST_F(FullTextSearch, CancelEmptyQueryAndAMissingTextsFileListNothing) {
  auto f = Open();
  Retype(*f, L"cat");
  const Lines before = f->Entries_List.Items();
  Search(*f, "house", false);
  EXPECT_EQ(f->Entries_List.Items(), before) << "Cancel changes nothing";
  EXPECT_EQ(f->Entry_Text.Text(), "cat");
  // A query of blanks empties the display; the language stays.
  Retype(*f, L"λόγος");
  Search(*f, "   ");
  EXPECT_EQ(f->Entries_List.Count(), 0);
  EXPECT_EQ(f->Description_Text.Text(), "");
  EXPECT_EQ(f->CurrentLanguage(), Language::Greek);
  // Without the built-in texts the search ends before it scans: the box holds the query and the
  // language is as it was; typing looks up again afterwards.
  Scratch empty("velmor_no_texts");
  const std::string appDir = AppDir;
  AppDir = empty.Dir() + "\\";
  Search(*f, "house");
  AppDir = appDir;
  EXPECT_EQ(f->Entry_Text.Text(), "house");
  EXPECT_EQ(f->Entries_List.Count(), 0);
  EXPECT_EQ(f->CurrentLanguage(), Language::Greek);
  Retype(*f, L"cat");
  ASSERT_GT(f->Entries_List.Count(), 0);
  EXPECT_EQ(f->Entries_List.Item(0), "cat");
  f->Hide();
}

}  // namespace

// --- the toolbar's hover rule, the window's behaviour ----------------------------------------------

namespace tb = forms::MainLex;

// Counts the moves and resizes of a set of windows while it lives (a bounds change sends each of
// them WM_WINDOWPOSCHANGING).
class PlacementCount {
 public:
  explicit PlacementCount(std::vector<HWND> windows) {
    windows_ = std::move(windows);
    count_ = 0;
    hook_ = SetWindowsHookExW(WH_CALLWNDPROC, Proc, nullptr, GetCurrentThreadId());
  }
  ~PlacementCount() { UnhookWindowsHookEx(hook_); }
  int Count() const { return count_; }

 private:
  static LRESULT CALLBACK Proc(int code, WPARAM wp, LPARAM lp) {
    const auto* m = reinterpret_cast<const CWPSTRUCT*>(lp);
    if (code == HC_ACTION && m->message == WM_WINDOWPOSCHANGING &&
        std::find(windows_.begin(), windows_.end(), m->hwnd) != windows_.end())
      ++count_;
    return CallNextHookEx(nullptr, code, wp, lp);
  }
  static inline std::vector<HWND> windows_;
  static inline int count_ = 0;
  HHOOK hook_;
};

struct ToolGroupButtons {
  ui::BitBtn* main;
  ui::BitBtn* menu;
};
std::vector<ToolGroupButtons> ToolGroups(TMainLex& f) {
  return {{&f.Lang_Button, nullptr},     {&f.Prev_Button, &f.PrevMenu_Button}, {&f.Next_Button, &f.NextMenu_Button},
          {&f.Copy_Button, nullptr},     {&f.Paste_Button, nullptr},           {&f.Print_Button, nullptr},
          {&f.Search_Button, nullptr},   {&f.DescrSearch_Button, nullptr},     {&f.AutoTranslate_Button, nullptr},
          {&f.CustomEntries_Button, nullptr}, {&f.ShortCuts_Button, nullptr},  {&f.Help_Button, nullptr},
          {&f.Pin_Button, nullptr},      {&f.Exit_Button, nullptr}};
}
std::string BoundsText(const ui::Bounds& b) {
  return std::to_string(b.left) + "," + std::to_string(b.top) + "," + std::to_string(b.width) + "," +
         std::to_string(b.height);
}
// A group's bounds, main and menu button, raised (when `up`) or at rest as the window's table
// gives them.
ui::Bounds ExpectedMain(int k, bool up) {
  const ui::Bounds raisedMain[] = {{3, 1, 51, 41},   {59, 1, 38, 41},  {107, 1, 38, 41}, {163, 1, 38, 41},
                                   {199, 1, 38, 41}, {235, 1, 38, 41}, {277, 1, 38, 41}, {313, 1, 38, 41},
                                   {349, 1, 38, 41}, {391, 1, 47, 41}, {436, 1, 38, 41}, {472, 1, 40, 41},
                                   {515, 9, 27, 24}, {544, 1, 47, 41}};
  return up ? raisedMain[k] : tb::kToolbar[k].main.rest;
}
ui::Bounds ExpectedMenu(int k, bool up) {
  return up ? (k == 1 ? ui::Bounds{97, 1, 15, 41} : ui::Bounds{145, 1, 15, 41}) : tb::kToolbar[k].menu.rest;
}
// Whether every group stands raised (group n, 0 for none) or at rest as expected.
bool Raised(TMainLex& f, int n) {
  const std::vector<ToolGroupButtons> groups = ToolGroups(f);
  for (int k = 0; k < 14; ++k) {
    if (BoundsText(groups[k].main->GetBounds()) != BoundsText(ExpectedMain(k, k + 1 == n))) return false;
    if (groups[k].menu && BoundsText(groups[k].menu->GetBounds()) != BoundsText(ExpectedMenu(k, k + 1 == n)))
      return false;
  }
  return true;
}
void ExpectRaised(TMainLex& f, int n, const std::string& where) {
  const std::vector<ToolGroupButtons> groups = ToolGroups(f);
  for (int k = 0; k < 14; ++k) {
    const bool up = k + 1 == n;
    EXPECT_EQ(BoundsText(groups[k].main->GetBounds()), BoundsText(ExpectedMain(k, up)))
        << where << ": " << groups[k].main->Name;
    if (!groups[k].menu) continue;
    EXPECT_EQ(BoundsText(groups[k].menu->GetBounds()), BoundsText(ExpectedMenu(k, up)))
        << where << ": " << groups[k].menu->Name;
  }
}

TEST_F(Velmor, TheMouseRaisesOneToolbarGroupAtATime) {
  auto f = Open();
  ExpectRaised(*f, 0, "after the first show");
  std::vector<HWND> buttons;
  for (const ToolGroupButtons& g : ToolGroups(*f)) {
    buttons.push_back(g.main->Handle());
    if (g.menu) buttons.push_back(g.menu->Handle());
  }
  const auto centre = [](const ui::Control& c, int dx = 0) {
    return POINT{c.Left() + c.Width() / 2 + dx, c.Top() + c.Height() / 2};
  };
  struct Move {
    const char* where;
    POINT at;
    int raised;  // the group raised after the move, 0: none
    bool placesNothing;
  };
  const Move moves[] = {
      {"onto copy", centre(f->Copy_Button), 4, false},
      {"straight onto paste", centre(f->Paste_Button), 5, false},
      {"back onto copy", centre(f->Copy_Button), 4, false},
      {"inside copy", centre(f->Copy_Button, 6), 4, true},
      {"onto the back history's menu button", centre(f->PrevMenu_Button), 2, false},
      {"onto its main button", centre(f->Prev_Button), 2, true},
      {"onto the forward button", centre(f->Next_Button), 3, false},
      {"onto the pin", centre(f->Pin_Button), 13, false},
      {"onto the copyright label", centre(f->CopyrightLabel), 13, true},
      {"onto the entry text", centre(f->Description_Text), 13, true},
      {"onto the bare window", {56, 20}, 0, false},
      {"onto exit", centre(f->Exit_Button), 14, false},
      {"onto the picture", {300, 325}, 0, false},
      {"onto the language button", centre(f->Lang_Button), 1, false},
      {"onto the search box", centre(f->Entry_Text), 0, false},
      {"onto the custom entries button", centre(f->CustomEntries_Button), 10, false},
      {"onto the list", centre(f->Entries_List), 0, false},
  };
  for (const Move& m : moves) {
    PlacementCount placed(buttons);
    // On a busy machine Wine may deliver a move of the way there after the move that arrived,
    // to the window the mouse has left: the mouse is moved there again until the toolbar settles.
    for (int attempt = 0; attempt < 5; ++attempt) {
      uitest::MouseMoveTo(uitest::OnScreen(f->Handle(), m.at.x, m.at.y));
      if (uitest::PumpUntil([&] { return Raised(*f, m.raised); }, 500)) break;
    }
    ExpectRaised(*f, m.raised, m.where);
    if (m.placesNothing) {
      EXPECT_EQ(placed.Count(), 0) << m.where;
    }
  }
  // A raised group comes to the front; a group put back at rest keeps its place in the order.
  f->HighlightToolButton(12);
  EXPECT_EQ(GetWindow(f->Help_Button.Handle(), GW_HWNDPREV), nullptr) << "the first child";
  {
    PlacementCount placed(buttons);
    f->HighlightToolButton(12);
    EXPECT_EQ(placed.Count(), 0) << "the same number again sets nothing";
  }
  f->HighlightToolButton(-1);
  ExpectRaised(*f, 0, "after -1");
  f->Hide();
}

TEST_F(Velmor, ThePinKeepsTheWindowOnTopUntilItsSecondClick) {
  auto f = Open();
  const auto topmost = [&] { return (GetWindowLongW(f->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
  EXPECT_FALSE(topmost());
  const ui::Bounds pin = f->Pin_Button.GetBounds();
  const POINT at = uitest::OnScreen(f->Handle(), pin.left + 12, pin.top + 11);
  uitest::MouseMoveTo(at);
  for (bool expected : {true, false, true, false}) {
    uitest::MouseClickAt(at, false);
    EXPECT_TRUE(uitest::PumpUntil([&] { return f->StayOnTop() == expected; })) << "after a click: " << expected;
    EXPECT_EQ(topmost(), expected);
  }
  EXPECT_TRUE(f->Pin_Button.Glyph().Empty() == false) << "the button itself does not change";
  f->Hide();
}

TEST_F(Velmor, AResizeEndsTheTextWhereTheListsWholeRowsEnd) {
  auto f = Open();
  const int listTop = f->Entries_List.Top();
  for (int dh : {-16, -9, -1, 7, 40, -31}) {
    RECT r;
    GetWindowRect(f->Handle(), &r);
    const int before = f->Entries_List.Height();
    SetWindowPos(f->Handle(), nullptr, 0, 0, r.right - r.left, r.bottom - r.top + dh, SWP_NOMOVE | SWP_NOZORDER);
    uitest::Pump();
    const int bottom = f->Entries_List.Top() + f->Entries_List.Height();
    EXPECT_EQ(f->Description_Text.Top() + f->Description_Text.Height(), bottom) << dh;
    EXPECT_EQ(f->MiddleColor_Edit.Top() + f->MiddleColor_Edit.Height(), bottom) << dh;
    RECT client;
    GetClientRect(f->Entries_List.Handle(), &client);
    EXPECT_EQ(client.bottom % 16, 0) << dh << ": whole rows only";
    if (dh == -16) {
      EXPECT_EQ(f->Entries_List.Height(), before - 16) << "one row less";
    }
    EXPECT_EQ(f->Entries_List.Top(), listTop);
  }
  // The headword's alignment follows the text box's width.
  struct Case {
    const char* headword;
    int width;
    ui::Align expected;
  };
  for (const Case& c : {Case{"cat", 592, ui::Align::Right},
                        Case{"a rather long headword, far longer than any headword that a text box of this width holds whole", 592, ui::Align::Left},
                        Case{"a headword of middling length here", 592, ui::Align::Right},
                        Case{"a headword of middling length here", 300, ui::Align::Left}}) {
    f->Entry_Label.SetText(c.headword);
    f->SetClientSize(c.width, f->ClientHeight());
    f->FormResize(*f);
    const int width = f->TextWidth(f->Entry_Label.GetFont(), c.headword);
    EXPECT_EQ(f->Entry_Label.Alignment, c.expected) << c.headword << " at " << c.width << ": " << width << " against "
                                                    << f->Description_Text.Width();
  }
  f->Hide();
}

TEST_F(Velmor, TheListsTooltipShowsAnItemWiderThanTheList) {
  auto f = Open();
  const std::string wide = "an item that is far wider than the list of headwords";
  f->Entries_List.SetItems({"cat", wide});
  const auto moveTo = [&](int y) {
    SendMessageW(f->Entries_List.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(20, y));
  };
  struct Case {
    const char* where;
    int y;
    std::string hint;
  };
  for (const Case& c : {Case{"over the wide item", 16 + 8, wide}, Case{"over the short item", 8, ""},
                        Case{"back over the wide item", 16 + 3, wide}, Case{"below the last item", 16 * 5, ""}}) {
    f->Entries_List.Hint = "before";
    moveTo(c.y);
    EXPECT_EQ(f->Entries_List.Hint, c.hint) << c.where;
  }
  // With the text box collapsed the hint is the display's own.
  const ui::Bounds pane = f->Description_Text.GetBounds();
  for (const ui::Bounds& collapsed : {ui::Bounds{pane.left, pane.top, 0, pane.height}, ui::Bounds{pane.left, pane.top, pane.width, 0}}) {
    f->Description_Text.SetBounds(collapsed);
    f->Entries_List.Hint = "the entry";
    moveTo(16 + 8);
    EXPECT_EQ(f->Entries_List.Hint, "the entry");
  }
  f->Description_Text.SetBounds(pane);
  f->Hide();
}

TEST_F(Velmor, ExitClosesTheWindowAndEndsTheProgram) {
  auto f = Open();
  ui::Application& app = ui::Application::Get();
  ui::Form* mainForm = app.MainForm();
  app.SetMainForm(f.get());
  ASSERT_TRUE(IsWindowVisible(f->Handle()));
  f->Exit_Button.Click();
  uitest::Pump();
  EXPECT_FALSE(IsWindowVisible(f->Handle()));
  EXPECT_TRUE(app.Terminated());
  app.ClearTerminated();
  app.SetMainForm(mainForm);
}

// --- the about box, the abbreviation table, help and the presentation ------------------------------

TEST_F(Velmor, TheAboutBoxShowsTheDiscsTextAndOpensItsLinks) {
  Scratch bare("about_bare");
  struct Case {
    std::string folder;
    bool text;
  };
  for (const Case& c : {Case{Disc(), true}, Case{bare.Dir(), false}}) {
    rt::SetCurrentDir(c.folder);
    ResetUnit();
    auto f = Open();
    std::string shown;
    bool linksDone = false;
    std::vector<std::string> opened, messages;
    ui::SetShellHook([&](const std::string& file, const std::string& parameters) -> std::optional<intptr_t> {
      opened.push_back(file + "|" + parameters);
      return opened.size() <= 2 ? 2 : 42;  // first both fail, then both open
    });
    ui::Application::Get().SetDialogHook([&](const ui::OpenDialog& o) {
      if (!o.form) {
        messages.push_back(o.caption + ": " + o.text);
        ui::PressDialogButton(o.hwnd, IDOK);
        return;
      }
      auto* box = dynamic_cast<TCopyrightForm*>(o.form);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->Caption(), "Velmoria έκδ.1.2");
      EXPECT_EQ(box->ClientWidth(), 255);
      EXPECT_EQ(box->ClientHeight(), 288);
      EXPECT_EQ(box->SiteLabel.Text(), PublisherWebAddress);
      EXPECT_EQ(box->MailLabel.Text(), PublisherMailAddress);
      EXPECT_FALSE(box->Image1.GetPicture().Empty());
      EXPECT_EQ(box->DefaultButton(), &box->BitBtn1);
      EXPECT_EQ(box->CancelButton(), &box->BitBtn1);
      shown = box->CopyrightRTF.PlainText();
      if (!linksDone) {
        linksDone = true;
        for (int round = 0; round < 2; ++round) {
          box->SiteLabelClick(box->SiteLabel);
          box->MailLabelClick(box->MailLabel);
        }
      }
      box->BitBtn1.Click();
    });
    f->CopyrightLabelClick(f->CopyrightLabel);
    ui::SetShellHook(nullptr);
    ui::Application::Get().SetDialogHook(nullptr);
    if (c.text) {
      EXPECT_NE(shown.find("Copyright © Εκδόσεις Dorvaki"), std::string::npos) << shown;
      EXPECT_EQ(shown.find("\\rtf"), std::string::npos) << "the markup is interpreted";
    } else {
      EXPECT_EQ(shown, "") << "no text file: an empty text, no message";
    }
    const std::vector<std::string> expectedOpens = {"http://www.example.com|", "mailto:velmoria@example.com|",
                                                    "http://www.example.com|", "mailto:velmoria@example.com|"};
    EXPECT_EQ(opened, expectedOpens);
    const std::vector<std::string> expectedMessages = {
        "Πρόβλημα: Δεν είναι δυνατή η ενεργοποίηση του προγράμματος περιήγησης στο διαδίκτυο",
        "Πρόβλημα: Δεν είναι δυνατή η ενεργοποίηση του προγράμματος διαχείρισης email"};
    EXPECT_EQ(messages, expectedMessages) << "only the failed opens are reported";
    EXPECT_TRUE(f->Entry_Text.Focused());
    f->Hide();
  }
}

TEST_F(Velmor, TheAbbreviationTableListsEveryRowInFileOrder) {
  auto f = Open();
  ASSERT_EQ(Abbreviations.size(), static_cast<size_t>(AbbreviationCount) + 1);
  const AbbreviationRecord keep = Abbreviations[7];
  Abbreviations[7].Description.Assign("");
  std::vector<std::string> codes, descriptions;
  int rows = 0;
  bool focused = false;
  RECT firstSize = {}, maximised = {};
  int gridWidthAtFirst = 0, gridWidthMaximised = 0, buttonBottomGap = 0;
  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog& o) {
    auto* t = dynamic_cast<TShortCutsForm*>(o.form);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Caption(), "Πίνακας Κυριοτέρων Συντομογραφιών");
    uitest::Pump();
    focused = t->StringGrid1.Focused();
    rows = t->StringGrid1.RowCount();
    EXPECT_EQ(t->StringGrid1.ColCount(), 2);
    EXPECT_EQ(t->StringGrid1.FixedCols(), 1);
    EXPECT_EQ(t->StringGrid1.FixedRows(), 0);
    EXPECT_EQ(t->StringGrid1.ColWidth(0), 64);
    EXPECT_EQ(t->StringGrid1.ColWidth(1), 481);
    EXPECT_EQ(t->StringGrid1.DefaultRowHeight(), 18);
    EXPECT_EQ(t->StringGrid1.GridLineWidth(), 0);
    for (int i = 0; i < rows; ++i) {
      codes.push_back(t->StringGrid1.Cell(0, i));
      descriptions.push_back(t->StringGrid1.Cell(1, i));
    }
    GetWindowRect(t->Handle(), &firstSize);
    gridWidthAtFirst = t->StringGrid1.Width();
    // Maximised, the grid and the button follow the window.
    SendMessageW(t->Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    uitest::Pump();
    GetWindowRect(t->Handle(), &maximised);
    gridWidthMaximised = t->StringGrid1.Width();
    buttonBottomGap = t->ClientHeight() - (t->BitBtn1.Top() + t->BitBtn1.Height());
    EXPECT_EQ(t->BitBtn1.Width(), t->ClientWidth() - 16);
    t->BitBtn1.Click();
  });
  ui::Screen::SetCursor(ui::Cursor::HourGlass);
  f->ShortCuts_ButtonClick(f->ShortCuts_Button);
  ui::Application::Get().SetDialogHook(nullptr);
  Abbreviations[7] = keep;
  EXPECT_TRUE(focused) << "the grid has the focus when the table opens";
  ASSERT_EQ(rows, AbbreviationCount);
  for (int i = 0; i < rows; ++i) {
    EXPECT_EQ(codes[i], Abbreviations[i + 1].Code.Str()) << i;
    EXPECT_EQ(descriptions[i], i == 6 ? "" : Abbreviations[i + 1].Description.Str()) << i;
  }
  EXPECT_FALSE(codes[0].empty());
  EXPECT_EQ(firstSize.right - firstSize.left, 440);
  EXPECT_EQ(firstSize.bottom - firstSize.top, 277);
  EXPECT_GT(gridWidthMaximised, gridWidthAtFirst);
  EXPECT_EQ(buttonBottomGap, 6);
  EXPECT_EQ(ui::Screen::GetCursor(), ui::Cursor::Default) << "the saved cursor is back";
  EXPECT_TRUE(f->Entry_Text.Focused());
  f->Hide();
}

TEST_F(Velmor, HelpAndThePresentationOpenThroughTheShellOrSayWhatIsMissing) {
  // A program folder with blanks: the presentation program gets it whole, in quotes, with its
  // trailing backslash, and starts in it.
  Scratch disc("Velmoria με κενά");
  rt::CreateDir(disc.Path("Content"));
  ASSERT_TRUE(rt::CopyNewFile(BuildFile(PRESENTATION_PROBE), disc.Path("Content\\Quendra.exe")));
  WriteAll(disc.Path("Content\\Velmor.htm"), "<html></html>");
  Scratch empty("no content");
  std::vector<std::string> messages;
  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog& o) {
    if (o.form) return;
    messages.push_back(o.caption + ": " + o.text);
    ui::PressDialogButton(o.hwnd, IDOK);
  });
  const std::string noHelp = "Πρόβλημα: Το αρχείο βοήθειας δε βρέθηκε";
  const std::string noPresentation = "Πρόβλημα: Η πρόγραμμα της παρουσίασης δε βρέθηκε";

  rt::SetCurrentDir(empty.Dir());
  ResetUnit();
  {
    auto f = Open();
    f->Help_ButtonClick(f->Help_Button);
    f->Dorvakis_LabelClick(f->DorvImage);
    f->Dorvakis_LabelClick(f->Dorvakis_Label);
    EXPECT_EQ(messages, (std::vector<std::string>{noHelp, noPresentation, noPresentation}));
    f->Hide();
  }

  messages.clear();
  rt::SetCurrentDir(disc.Dir());
  ResetUnit();
  {
    auto f = Open();
    ASSERT_EQ(AppDir, disc.Dir() + "\\");
    f->Dorvakis_LabelClick(f->Dorvakis_Label);
    ASSERT_TRUE(uitest::PumpUntil([&] { return rt::FileExists(disc.Path("probe.txt")) &&
                                               ReadAll(disc.Path("probe.txt")).find("\r\n") != ReadAll(disc.Path("probe.txt")).rfind("\r\n"); }, 10000));
    EXPECT_EQ(ReadAll(disc.Path("probe.txt")), AppDir + "\r\n" + disc.Dir() + "\r\n");
    // The help page: the shell is asked for it, from the program folder (the page itself would
    // open in the host's browser).
    std::vector<std::string> opened;
    ui::SetShellHook([&](const std::string& file, const std::string& parameters) -> std::optional<intptr_t> {
      opened.push_back(file + "|" + parameters);
      return rt::FileExists(file) ? 42 : 2;
    });
    f->Help_ButtonClick(f->Help_Button);
    ui::SetShellHook(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"content\\Velmor.htm|"}));
    EXPECT_TRUE(messages.empty()) << messages.front();
    f->Hide();
  }
}
