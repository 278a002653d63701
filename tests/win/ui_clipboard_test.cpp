// The clipboard under Wine: text in and out in Greek, the text-format test, emptying, and the
// clipboard-viewer chain's messages reaching a form's handlers when this or another program
// changes the clipboard.
#include <windows.h>

#include <string>
#include <vector>

#include "Clipboard.h"
#include "UiTestForm.h"

namespace {

using uitest::Pump;
using uitest::PumpUntil;

class ClipboardTest : public uitest::ControlTest {};

TEST_F(ClipboardTest, TextRoundTripsInGreekAndEmptyingRemovesIt) {
  for (const std::string text : {"καλημέρα κόσμε", "Tom & Jerry\r\nδεύτερη γραμμή", ""}) {
    ui::Clipboard::SetText(text);
    EXPECT_TRUE(ui::Clipboard::HasText());
    EXPECT_EQ(ui::Clipboard::GetText(), text);
  }
  ui::Clipboard::Clear();
  EXPECT_FALSE(ui::Clipboard::HasText());
  EXPECT_EQ(ui::Clipboard::GetText(), "");
}

TEST_F(ClipboardTest, TextOutsideTheCodePageComesBackAsQuestionMarks) {
  {
    ui::ClipboardLock lock;
    ASSERT_TRUE(lock.Opened());
    EmptyClipboard();
    const wchar_t text[] = L"a\u4e2d\u03b2";
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
    memcpy(GlobalLock(block), text, sizeof text);
    GlobalUnlock(block);
    SetClipboardData(CF_UNICODETEXT, block);
  }
  EXPECT_EQ(ui::Clipboard::GetText(), "a?β");
}

// A viewer as the dictionary's main window is one: it records what reaches it and passes the
// chain's messages on to the next viewer.
class Viewer : public ui::Form {
 public:
  Viewer() : Form(uitest::PlainLayout()) {
    AddMessageHandler(WM_DRAWCLIPBOARD, [this](WPARAM, LPARAM) -> LRESULT {
      drawn.push_back(ui::Clipboard::HasText() ? ui::Clipboard::GetText() : "<none>");
      chain.PassDraw();
      return 0;
    });
    AddMessageHandler(WM_CHANGECBCHAIN, [this](WPARAM wp, LPARAM lp) -> LRESULT {
      ++chainChanges;
      chain.ChainChanged(wp, lp);
      return 0;
    });
  }
  void Join() { chain.Join(Handle()); }
  void Leave() { chain.Leave(); }
  ui::ClipboardViewer chain;
  std::vector<std::string> drawn;
  int chainChanges = 0;
};

TEST_F(ClipboardTest, TheViewerChainReachesTheFormsHandlers) {
  ui::Clipboard::Clear();
  Viewer first, second;
  first.Join();
  Pump(20);
  first.drawn.clear();  // joining announces the present content
  ui::Clipboard::SetText("λέξη");
  ASSERT_TRUE(PumpUntil([&] { return !first.drawn.empty(); })) << "WM_DRAWCLIPBOARD after a change";
  EXPECT_EQ(first.drawn.back(), "λέξη");

  second.Join();
  EXPECT_EQ(second.chain.Next(), first.Handle());
  Pump(20);
  first.drawn.clear();
  second.drawn.clear();
  ui::Clipboard::Clear();
  ASSERT_TRUE(PumpUntil([&] { return !first.drawn.empty(); })) << "passed along the chain";
  EXPECT_EQ(second.drawn, (std::vector<std::string>{"<none>"}));
  EXPECT_EQ(first.drawn, (std::vector<std::string>{"<none>"}));

  // The first viewer leaves: the head of the chain learns that its next viewer is gone.
  first.Leave();
  ASSERT_TRUE(PumpUntil([&] { return second.chainChanges == 1; }));
  EXPECT_EQ(second.chain.Next(), nullptr);
  first.drawn.clear();
  ui::Clipboard::SetText("μετά");
  ASSERT_TRUE(PumpUntil([&] { return !second.drawn.empty(); }));
  Pump(20);
  EXPECT_TRUE(first.drawn.empty());
  second.Leave();
}

TEST_F(ClipboardTest, AnotherProgramsCopyReachesTheViewer) {
  Viewer viewer;
  viewer.Join();
  Pump(20);
  viewer.drawn.clear();
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring writer(self);
  writer.resize(writer.find_last_of(L'\\') + 1);
  std::wstring command = L"\"" + writer + L"clip_writer.exe\" \"\u03b3\u03ac\u03c4\u03b1 cat\"";
  STARTUPINFOW si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
  const bool ended = PumpUntil([&] { return WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0; }, 10000);
  DWORD code = 99;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  ASSERT_TRUE(ended);
  EXPECT_EQ(code, 0u);
  ASSERT_TRUE(PumpUntil([&] { return !viewer.drawn.empty(); }));
  EXPECT_EQ(viewer.drawn.back(), "γάτα cat");
  viewer.Leave();
}

}  // namespace
