// What the dictionary's window tests share: the sample disc, the window opened on it as the
// program opens it, typing into its search box, the record and text behind a list item.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "EntryDisplay.h"
#include "Folders.h"
#include "Main.h"
#include "MainData.h"
#include "UiTestForm.h"
#include "WendleLib.h"

namespace velmortest {

inline std::string Disc() { return SAMPLE_DISC; }

inline std::vector<std::string> Captions(ui::PopupMenu& m) {
  std::vector<std::string> out;
  for (int i = 0; i < m.Count(); ++i) out.push_back(m.Item(i).Caption);
  return out;
}
using Lines = std::vector<std::string>;

class Velmor : public uitest::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    before_ = rt::CurrentDir();
    if (!rt::FileExists(Disc() + "\\" + IndexFileName)) GTEST_SKIP() << "no sample disc at " << Disc();
    ResetUnit();
    rt::SetCurrentDir(Disc());
  }
  void TearDown() override {
    ui::PopupMenu::SetOpenHook(nullptr);
    rt::SetCurrentDir(before_);
    ResetUnit();
    ControlTest::TearDown();
  }
  static void ResetUnit() {
    for (std::string* s : {&AppDir, &IniPath, &EnglishCustomData, &GreekCustomData, &EnglishCustomIndex,
                           &GreekCustomIndex, &TempDataFile, &TempIndexFile})
      s->clear();
    GreekLayout = EnglishLayout = nullptr;
  }
  // The window as the program opens it: created in the current folder, then shown.
  static std::unique_ptr<TMainLex> Open() {
    auto f = std::make_unique<TMainLex>();
    f->ShowForm();
    uitest::Pump();
    return f;
  }
  // Characters typed into the search box, as the keyboard delivers them.
  static void Type(TMainLex& f, const std::wstring& chars) {
    for (wchar_t c : chars) SendMessageW(f.Entry_Text.Handle(), WM_CHAR, c, 1);
  }
  static void Retype(TMainLex& f, const std::wstring& chars) {
    f.Entry_Text.SetText("");
    Type(f, chars);
  }
  static void KeyDown(TMainLex& f, WPARAM vk) { SendMessageW(f.Entry_Text.Handle(), WM_KEYDOWN, vk, 1); }
  static const IndexRecord& Record(TMainLex& f, int item) {
    const Index& index = IndexOf(LanguageOf(f.Entries_List.Item(item)));
    return index.at(f.EntryPositions().at(item));
  }
  static std::string BuiltInText(const IndexRecord& r) {
    return ReadEntryText({DataFileName, r.Offset, r.Length, {}, {}, {}});
  }
  std::string before_;
};


// A line of a user index file, before scrambling: the built-in entry it is anchored to, its own
// number, its headword (empty: a supplement), its text's place in the user text file, its field.
inline std::string UserIndexLine(int anchor, int own, const std::string& headword, int offset, int length,
                                 const std::string& code) {
  char head[24], tail[24];
  std::snprintf(head, sizeof head, "%05d%05d", anchor, own);
  std::snprintf(tail, sizeof tail, "%08d%05d", offset, length);
  return head + headword + std::string(80 - headword.size(), ' ') + tail + code;
}

}  // namespace velmortest
