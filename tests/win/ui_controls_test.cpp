// The controls that the folder dialog and the setup program are made of, under Wine: pictures
// (bitmap and JPEG, files and resources, deep copies, transparency, stretching), the bitmap
// button, the rich edit control, the drive and folder lists, string lists and memory streams.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "Application.h"
#include "BitBtn.h"
#include "DirectoryControls.h"
#include "Folders.h"
#include "Form.h"
#include "Image.h"
#include "Params.h"
#include "Picture.h"
#include "RichEdit.h"
#include "Scratch.h"
#include "Streams.h"
#include "UiTestForm.h"

namespace {

using ui::Props;

ui::FormLayout TestLayout() { return uitest::DialogLayout(400, 300, "Έλεγχος"); }

class UiControls : public testing::Test {
 protected:
  void SetUp() override { ui::Application::Get().Initialize(); }
  void TearDown() override { ui::Application::Get().SetDialogHook(nullptr); }
};

// A picture painted into a memory bitmap of w x h filled with `ground`.
struct Canvas {
  Canvas(int w, int h, COLORREF ground) : dc(CreateCompatibleDC(nullptr)) {
    pic.Create(w, h, ground);
    old = SelectObject(dc, pic.Handle());
  }
  ~Canvas() {
    SelectObject(dc, old);
    DeleteDC(dc);
  }
  COLORREF At(int x, int y) { GdiFlush(); return pic.Pixel(x, y); }
  ui::Picture pic;
  HDC dc;
  HGDIOBJ old;
};

TEST_F(UiControls, BitmapFilesLoadByTheirExtensionAndCopiesAreDeep) {
  Scratch s("bitmaps");
  ui::Picture p;
  p.Create(4, 3, RGB(10, 20, 30));
  p.SetPixel(0, 2, RGB(255, 0, 255));
  p.SaveToBitmapFile(s.Path("p.bmp"));
  ui::Picture q;
  q.LoadFromFile(s.Path("P.BMP"));
  ASSERT_FALSE(q.Empty());
  EXPECT_EQ(q.Width(), 4);
  EXPECT_EQ(q.Height(), 3);
  EXPECT_EQ(q.Pixel(1, 1), RGB(10, 20, 30));
  EXPECT_EQ(q.TransparentColor(), RGB(255, 0, 255));  // the bottom-left pixel
  ui::Picture copy(q);
  copy.SetPixel(1, 1, RGB(1, 2, 3));
  EXPECT_EQ(q.Pixel(1, 1), RGB(10, 20, 30));
  EXPECT_NE(copy.Handle(), q.Handle());
  copy.Assign(ui::Picture());
  EXPECT_TRUE(copy.Empty());
  // Unknown extension, missing file, a file that is no bitmap: errors, the picture stays.
  EXPECT_ANY_THROW(q.LoadFromFile(s.Path("p.gif")));
  EXPECT_ANY_THROW(q.LoadFromFile(s.Path("none.bmp")));
  WriteAll(s.Path("bad.bmp"), "not a bitmap at all, really");
  EXPECT_ANY_THROW(q.LoadFromFile(s.Path("bad.bmp")));
  EXPECT_EQ(q.Width(), 4);
}

TEST_F(UiControls, DamagedBitmapsAreErrorsNotReadsPastTheFile) {
  Scratch s("bitmaps_damaged");
  ui::Picture p;
  p.Create(40, 30, RGB(10, 20, 30));
  p.SaveToBitmapFile(s.Path("good.bmp"));
  const std::string good = ReadAll(s.Path("good.bmp"));
  auto patched = [&](size_t at, uint32_t value, size_t bytes) {
    std::string b = good;
    for (size_t i = 0; i < bytes; ++i) b[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return b;
  };
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"pixels cut short", good.substr(0, good.size() - 100)},
      {"header only", good.substr(0, 54)},
      {"pixel offset inside the file header", patched(10, 20, 4)},
      {"header size beyond the pixel offset", patched(14, 200, 4)},
      {"run-length compressed", patched(30, 1, 4)},
      {"width far too large", patched(18, 0x7FFFFFFF, 4)},
      {"height zero", patched(22, 0, 4)},
      {"eight bits without room for the colour table", patched(28, 8, 2)},
  };
  for (const Case& c : cases) {
    WriteAll(s.Path("bad.bmp"), c.bytes);
    ui::Picture q;
    EXPECT_ANY_THROW(q.LoadFromFile(s.Path("bad.bmp"))) << c.what;
  }
  ui::Picture ok;
  WriteAll(s.Path("again.bmp"), good);
  ok.LoadFromFile(s.Path("again.bmp"));
  EXPECT_EQ(ok.Width(), 40);
}

TEST_F(UiControls, JpegFromResourceAndFile) {
  ui::Picture bg;
  bg.LoadFromResource("ENTRY_BACKGROUND");
  EXPECT_EQ(bg.Width(), 750);
  EXPECT_EQ(bg.Height(), 470);
  // The JPEG's bytes written to a file load the same by the extension.
  HRSRC r = FindResourceA(nullptr, "ENTRY_BACKGROUND", MAKEINTRESOURCEA(10));
  ASSERT_NE(r, nullptr);
  const char* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, r)));
  Scratch s("jpeg");
  WriteAll(s.Path("bg.jpg"), std::string(bytes, SizeofResource(nullptr, r)));
  ui::Picture f;
  f.LoadFromFile(s.Path("bg.jpg"));
  EXPECT_EQ(f.Width(), 750);
  EXPECT_EQ(f.Pixel(100, 300), bg.Pixel(100, 300));
  WriteAll(s.Path("cut.jpg"), std::string(bytes, 200));
  EXPECT_ANY_THROW(f.LoadFromFile(s.Path("cut.jpg")));
  EXPECT_ANY_THROW(f.LoadFromResource("NO_SUCH_PICTURE"));
}

TEST_F(UiControls, ImagePaintsTransparentAndStretched) {
  ui::Form form(TestLayout());
  ui::Image img(&form, Props("Img").At(0, 0, 8, 6));
  ui::Picture p;
  p.Create(4, 3, RGB(200, 0, 0));
  p.SetPixel(0, 2, RGB(0, 255, 0));  // transparent colour
  p.SetPixel(3, 0, RGB(0, 255, 0));
  img.SetPicture(p);
  p.SetPixel(1, 1, RGB(0, 0, 200));  // the control holds its own copy
  EXPECT_EQ(img.GetPicture().Pixel(1, 1), RGB(200, 0, 0));
  {
    Canvas c(8, 6, RGB(1, 1, 1));
    img.Paint(c.dc);
    EXPECT_EQ(c.At(1, 1), RGB(200, 0, 0));
    EXPECT_EQ(c.At(3, 0), RGB(0, 255, 0));  // not transparent: drawn
    EXPECT_EQ(c.At(5, 5), RGB(1, 1, 1));    // natural size: the rest stays
  }
  img.Transparent = true;
  img.Stretch = true;
  {
    Canvas c(8, 6, RGB(1, 1, 1));
    img.Paint(c.dc);
    EXPECT_EQ(c.At(7, 0), RGB(1, 1, 1));    // the transparent colour is left out
    EXPECT_EQ(c.At(0, 5), RGB(1, 1, 1));
    EXPECT_EQ(c.At(5, 4), RGB(200, 0, 0));  // stretched over the control
  }
}

TEST_F(UiControls, ImageClicksAndMouseMovesAndHandCursor) {
  ui::Form form(TestLayout());
  ui::Image img(&form, Props("Img").At(10, 10, 50, 50).WithCursor(ui::Cursor::HandPoint).WithTag(7));
  int clicks = 0, moves = 0, lastX = -1;
  img.OnClick = [&](ui::Control& c) { clicks += c.Tag; };
  img.OnMouseMove = [&](ui::Control&, ui::Shift, int x, int) { ++moves; lastX = x; };
  SendMessageW(form.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(30, 30));
  SendMessageW(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 30));
  SendMessageW(form.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(30, 30));
  EXPECT_EQ(clicks, 7);
  EXPECT_GE(moves, 1);
  EXPECT_EQ(lastX, 20);
  EXPECT_EQ(img.MouseCursor, ui::Cursor::HandPoint);
}

class ButtonForm : public ui::Form {
 public:
  ButtonForm()
      : Form(TestLayout()),
        Ok(this, Props("Ok").At(10, 10, 90, 28).Caption("Ναι"), ui::BitBtnKind::OK),
        Cancel(this, Props("Cancel").At(110, 10, 90, 28), ui::BitBtnKind::Cancel),
        Plain(this, Props("Plain").At(210, 10, 90, 28).Caption("Κλείσιμο")) {
    SetDefaultButton(&Ok);
    SetCancelButton(&Cancel);
  }
  ui::BitBtn Ok, Cancel, Plain;
};

TEST_F(UiControls, BitBtnKindsCloseTheModalFormWithTheirResult) {
  ButtonForm f;
  EXPECT_EQ(f.Ok.ModalResult, ui::mrOk);
  EXPECT_EQ(f.Ok.Text(), "Ναι");  // the layout's caption wins over the kind's
  EXPECT_EQ(f.Cancel.ModalResult, ui::mrCancel);
  EXPECT_EQ(f.Cancel.Text(), "Cancel");
  EXPECT_TRUE(GetWindowLongW(f.Ok.Handle(), GWL_STYLE) & BS_OWNERDRAW);
  int clicked = 0;
  f.Ok.OnClick = [&](ui::Control&) { ++clicked; };
  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog&) {
    PostMessageW(f.Ok.Handle(), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(f.ShowModal(), ui::mrOk);
  EXPECT_EQ(clicked, 1);
  ui::Application::Get().SetDialogHook([&](const ui::OpenDialog&) {
    PostMessageW(f.Ok.Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
  });
  EXPECT_EQ(f.ShowModal(), ui::mrCancel);
  EXPECT_EQ(clicked, 1);
}

TEST_F(UiControls, BitBtnGlyphBoundsAtRunTimeAndBringToFront) {
  ButtonForm f;
  ui::Picture glyph;
  glyph.Create(36, 18, RGB(255, 0, 255));  // two images side by side
  f.Plain.SetGlyph(glyph, 2);
  EXPECT_EQ(f.Plain.NumGlyphs, 2);
  EXPECT_EQ(f.Plain.Glyph().Width(), 36);
  int moves = 0;
  f.Plain.OnMouseMove = [&](ui::Control&, ui::Shift, int, int) { ++moves; };
  SendMessageW(f.Plain.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(moves, 1);
  f.Plain.SetBounds(20, 100, 120, 30);
  RECT r;
  GetWindowRect(f.Plain.Handle(), &r);
  POINT pt = {r.left, r.top};
  ScreenToClient(f.Handle(), &pt);
  EXPECT_EQ(pt.x, 20);
  EXPECT_EQ(pt.y, 100);
  EXPECT_EQ(r.right - r.left, 120);
  f.Ok.BringToFront();
  EXPECT_EQ(GetWindow(f.Handle(), GW_CHILD), f.Ok.Handle());
  // Painting runs through WM_DRAWITEM, reflected to the button.
  f.ShowForm();
  UpdateWindow(f.Plain.Handle());
  f.Hide();
}

TEST_F(UiControls, BitBtnDrawsTheGlyphOfItsStateTransparent) {
  ButtonForm f;
  ui::BitBtn b(&f, Props("Glyph").At(10, 100, 40, 30));
  ui::Picture glyph;
  glyph.Create(32, 16, RGB(200, 0, 0));  // up: red; disabled: blue
  for (int y = 0; y < 16; ++y)
    for (int x = 16; x < 32; ++x) glyph.SetPixel(x, y, RGB(0, 0, 200));
  for (int x = 0; x < 32; ++x) glyph.SetPixel(x, 15, RGB(255, 0, 255));  // transparent row
  b.SetGlyph(glyph, 2);
  auto draw = [&](UINT state) {
    Canvas c(40, 30, RGB(1, 2, 3));
    DRAWITEMSTRUCT d = {};
    d.CtlType = ODT_BUTTON;
    d.CtlID = static_cast<UINT>(b.Id());
    d.itemState = state;
    d.hwndItem = b.Handle();
    d.hDC = c.dc;
    d.rcItem = {0, 0, 40, 30};
    SendMessageW(f.Handle(), WM_DRAWITEM, d.CtlID, reinterpret_cast<LPARAM>(&d));
    // The glyph is centred: its rows 0..15 at 7..22, columns at 12..27.
    return std::make_pair(c.At(20, 12), c.At(20, 22));
  };
  auto up = draw(0);
  EXPECT_EQ(up.first, RGB(200, 0, 0));
  EXPECT_NE(up.second, RGB(255, 0, 255));  // left out
  auto disabled = draw(ODS_DISABLED);
  EXPECT_EQ(disabled.first, RGB(0, 0, 200));
  EXPECT_NE(disabled.second, RGB(255, 0, 255));
}

const char kRtf[] =
    "{\\rtf1\\ansi\\ansicpg1253\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset161 Arial;}}\r\n"
    "\\pard\\f0\\fs20 \\b \\'c5\\'ea\\'e4\\'fc\\'f3\\'e5\\'e9\\'f2\\b0  Dorvaki\\par\r\n"
    "\\i plain\\i0\\par\r\n}";

TEST_F(UiControls, RichEditInterpretsTheMarkupFromAStreamAndAFile) {
  ui::Form form(TestLayout());
  ui::RichEdit rich(&form, Props("Rich").At(0, 0, 300, 200).WithColor(0x00FFEAD6), {});
  EXPECT_TRUE(GetWindowLongW(rich.Handle(), GWL_STYLE) & WS_VSCROLL);
  EXPECT_TRUE(GetWindowLongW(rich.Handle(), GWL_STYLE) & ES_READONLY);
  ui::StringList lines;
  lines.SetText(kRtf);
  ui::MemoryStream stream;
  lines.SaveToStream(stream);
  stream.SetPosition(0);
  rich.LoadFromStream(stream);
  const std::string shown = rich.PlainText();
  EXPECT_EQ(shown.find("rtf"), std::string::npos) << shown;
  std::string hex;
  for (unsigned char ch : shown) hex += std::to_string(ch) + " ";
  EXPECT_NE(shown.find("Εκδόσεις Dorvaki"), std::string::npos) << hex;
  const int at = rich.FindText("Εκδόσεις");
  ASSERT_GE(at, 0);
  CHARFORMAT2W cf = rich.CharFormatAt(at);
  EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
  cf = rich.CharFormatAt(rich.FindText("Dorvaki"));
  EXPECT_FALSE(cf.dwEffects & CFE_BOLD);
  cf = rich.CharFormatAt(rich.FindText("plain"));
  EXPECT_TRUE(cf.dwEffects & CFE_ITALIC);
  rich.Clear();
  EXPECT_EQ(rich.PlainText(), "");
  Scratch s("rtf");
  WriteAll(s.Path("page.rtf"), kRtf);
  rich.LoadFromFile(s.Path("page.rtf"));
  EXPECT_NE(rich.PlainText().find("Εκδόσεις"), std::string::npos);
}

TEST(StringList, LoadsLinesAndRoundTripsThroughAStream) {
  Scratch s("lines");
  WriteAll(s.Path("a.txt"), "one\r\nδύο\nthree");
  ui::StringList l;
  l.LoadFromFile(s.Path("a.txt"));
  ASSERT_EQ(l.Count(), 3u);
  EXPECT_EQ(l.Lines[1], "δύο");
  EXPECT_EQ(l.Text(), "one\r\nδύο\r\nthree\r\n");
  ui::MemoryStream m;
  l.SaveToStream(m);
  EXPECT_EQ(m.Size(), 17u);
  m.SetPosition(0);
  ui::StringList back;
  back.LoadFromStream(m);
  EXPECT_EQ(back.Lines, l.Lines);
  EXPECT_ANY_THROW(l.LoadFromFile(s.Path("missing.txt")));
  char buf[4];
  m.SetPosition(15);
  EXPECT_EQ(m.Read(buf, 4), 2u);
}

TEST_F(UiControls, DriveAndFolderListsMoveTheCurrentFolder) {
  Scratch s("folders");
  ASSERT_TRUE(rt::ForceDirectories(s.Path("Βιβλία\\Α")));
  ASSERT_TRUE(rt::ForceDirectories(s.Path("Βιβλία\\b")));
  const std::string before = rt::CurrentDir();
  ui::Form form(TestLayout());
  ui::DriveComboBox drives(&form, Props("Drives").At(0, 0, 150, 22));
  ui::DirectoryListBox dirs(&form, Props("Dirs").At(0, 30, 200, 200));
  drives.SetDirList(&dirs);
  EXPECT_EQ(dirs.Directory(), before);
  int changes = 0;
  dirs.OnChange = [&](ui::Control&) { ++changes; };
  ASSERT_TRUE(dirs.SetDirectory(s.Path("Βιβλία")));
  EXPECT_EQ(rt::CurrentDir(), s.Path("Βιβλία"));
  EXPECT_EQ(changes, 1);
  // The path level by level, then the subfolders sorted.
  const int n = dirs.ItemCount();
  ASSERT_GE(n, 3);
  const char drive = static_cast<char>(s.Dir()[0] | 0x20);  // the scratch folder's drive
  EXPECT_EQ(dirs.ItemText(0), std::string(1, drive) + ":\\");
  EXPECT_EQ(dirs.ItemText(n - 2), "b");
  EXPECT_EQ(dirs.ItemText(n - 1), "Α");
  EXPECT_EQ(dirs.ItemText(n - 3), "Βιβλία");
  dirs.OpenItem(n - 1);
  EXPECT_EQ(dirs.Directory(), s.Path("Βιβλία\\Α"));
  EXPECT_EQ(rt::CurrentDir(), s.Path("Βιβλία\\Α"));
  EXPECT_EQ(changes, 2);
  dirs.OpenItem(dirs.ItemCount() - 1);  // itself: no change
  EXPECT_EQ(changes, 2);
  // A double click opens the selected item.
  SendMessageW(dirs.Handle(), LB_SETCURSEL, 0, 0);
  SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(dirs.Id(), LBN_DBLCLK), reinterpret_cast<LPARAM>(dirs.Handle()));
  EXPECT_EQ(dirs.Directory(), s.Dir().substr(0, 3));
  EXPECT_EQ(changes, 3);
  EXPECT_FALSE(dirs.SetDirectory(s.Path("none")));
  // Another drive through the combo box: the list follows, and the current folder.
  EXPECT_EQ(drives.Drive(), drive);
  const char other = drive == 'c' ? 'z' : 'c';
  drives.SetDrive(other);
  EXPECT_EQ(drives.Drive(), other);
  EXPECT_EQ(dirs.Drive(), other);
  EXPECT_EQ(rt::CurrentDir()[0] | 0x20, other);
  EXPECT_EQ(changes, 4);
  drives.SetDrive(drive);
  EXPECT_EQ(dirs.Drive(), drive);
  EXPECT_EQ(changes, 5);
  rt::SetCurrentDir(before);
}

TEST(Params, QuotedArgumentKeepsItsTrailingBackslash) {
  ui::SetParamsForTests({"C:\\Velmoria\\"});
  EXPECT_EQ(ui::ParamStr(1), "C:\\Velmoria\\");
  EXPECT_EQ(ui::ParamStr(2), "");
  EXPECT_EQ(ui::ParamCount(), 1);
  ui::SetParamsForTests({}, false);
}

}  // namespace

// Two quick presses: the second arrives as a double click, and still counts as a click.
TEST_F(UiControls, ASecondQuickPressIsAClickOfItsOwn) {
  ButtonForm f;
  f.ShowForm();
  int clicks = 0;
  f.Plain.OnClick = [&](ui::Control&) { ++clicks; };
  const LPARAM at = MAKELPARAM(5, 5);
  for (UINT press : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}) {
    SendMessageW(f.Plain.Handle(), press, MK_LBUTTON, at);
    SendMessageW(f.Plain.Handle(), WM_LBUTTONUP, 0, at);
  }
  uitest::Pump();
  EXPECT_EQ(clicks, 4);
  f.Hide();
}
