#include "Printer.h"

#include <cderr.h>
#include <commdlg.h>
#include <winspool.h>

#include <stdexcept>
#include <vector>

#include "Control.h"
#include "Dialogs.h"
#include "Win32Text.h"

namespace ui {

// --- PageDevice ----------------------------------------------------------------------------------

SIZE PageDevice::PageSize() {
  HDC dc = Dc();
  return SIZE{GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
}

void PageDevice::Text(int x, int y, const std::wstring& text) {
  TextOutW(Dc(), x, y, text.c_str(), static_cast<int>(text.size()));  // FALSE on failure: nothing drawn
}

// --- Printer -------------------------------------------------------------------------------------

Printer& Printer::Get() {
  static Printer printer;
  return printer;
}

Printer::~Printer() {
  if (dc_) DeleteDC(dc_);
}

void Printer::SetDc(HDC dc) {
  if (dc_ && dc_ != dc) DeleteDC(dc_);
  dc_ = dc;
}

HDC Printer::Dc() {
  if (dc_) return dc_;
  // No printer chosen yet: the default printer, when there is one.
  DWORD n = 0;
  GetDefaultPrinterW(nullptr, &n);
  if (n == 0) return nullptr;
  std::wstring name(n, L'\0');
  if (!GetDefaultPrinterW(name.data(), &n)) return nullptr;
  dc_ = CreateDCW(L"WINSPOOL", name.c_str(), nullptr, nullptr);  // NULL on failure
  return dc_;
}

void Printer::StartDocument(const std::string& title) {
  if (!Dc()) throw std::runtime_error("No printer is installed");
  const std::wstring name = rt::Widen(title), output = rt::Widen(OutputFile);
  DOCINFOW info = {};
  info.cbSize = sizeof info;
  info.lpszDocName = name.c_str();
  info.lpszOutput = OutputFile.empty() ? nullptr : output.c_str();
  if (StartDocW(dc_, &info) <= 0) throw std::runtime_error("The printer cannot start the job");
}

void Printer::StartPage() {
  if (::StartPage(dc_) <= 0) throw std::runtime_error("The printer cannot start a page");
}

void Printer::EndPage() {
  if (::EndPage(dc_) <= 0) throw std::runtime_error("The printer cannot finish a page");
}

void Printer::EndDocument() {
  if (EndDoc(dc_) <= 0) throw std::runtime_error("The printer cannot finish the job");
}

// --- PrintDialog ---------------------------------------------------------------------------------

namespace {
bool AnyPrinterInstalled() {
  DWORD needed = 0, count = 0;
  const DWORD where = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  EnumPrintersW(where, nullptr, 4, nullptr, 0, &needed, &count);  // FALSE: the size asked for
  if (needed == 0) return false;
  std::vector<BYTE> buffer(needed);
  return EnumPrintersW(where, nullptr, 4, buffer.data(), needed, &needed, &count) && count > 0;
}
}  // namespace

bool PrintDialog::Execute() {
  // Without a printer the system's dialog would only say so in a message of its own: the program
  // learns it from the result instead, and says what it wants to.
  if (!AnyPrinterInstalled()) {
    error_ = PDERR_NODEFAULTPRN;
    return false;
  }
  PRINTDLGW pd = {};
  pd.lStructSize = sizeof pd;
  const auto* window = dynamic_cast<const WinControl*>(owner_);
  pd.hwndOwner = window ? window->Handle() : GetActiveWindow();
  pd.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE;
  pd.nCopies = 1;
  BOOL ok;
  {
    SystemDialogWatch watch;
    ok = PrintDlgW(&pd);
  }
  error_ = ok ? 0 : CommDlgExtendedError();
  if (pd.hDevMode) GlobalFree(pd.hDevMode);
  if (pd.hDevNames) GlobalFree(pd.hDevNames);
  if (!ok) return false;
  if (!pd.hDC) {
    error_ = PDERR_CREATEICFAILURE;
    return false;
  }
  Printer::Get().SetDc(pd.hDC);
  return true;
}

// --- TextDevice ----------------------------------------------------------------------------------

TextDevice::TextDevice(PageDevice& device, const std::string& title) : device_(device) {
  device_.StartDocument(title);
  open_ = true;
  try {
    device_.StartPage();
    pageOpen_ = true;
  } catch (...) {
    try {
      device_.EndDocument();
    } catch (...) {
    }
    throw;
  }
}

TextDevice::~TextDevice() {
  try {
    Close();
  } catch (...) {
    // The job is ended as far as the device lets it; nothing more can be done here.
  }
  if (savedFont_) SelectObject(device_.Dc(), savedFont_);
  if (deviceFont_) DeleteObject(deviceFont_);
}

void TextDevice::Select() {
  HDC dc = device_.Dc();
  // The canvas font at the device's resolution: its height is in screen pixels.
  LOGFONTW lf = {};
  GetObjectW(font_.Handle(), sizeof lf, &lf);
  HDC screen = GetDC(nullptr);
  lf.lfHeight = MulDiv(lf.lfHeight, GetDeviceCaps(dc, LOGPIXELSY), GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
  HFONT made = CreateFontIndirectW(&lf);  // NULL on failure: the device keeps its font
  if (made) {
    HGDIOBJ old = SelectObject(dc, made);
    if (!savedFont_) savedFont_ = old;
    if (deviceFont_) DeleteObject(deviceFont_);
    deviceFont_ = made;
  }
  SetTextColor(dc, ToRgb(font_.color()));
  SetBkMode(dc, TRANSPARENT);
}

void TextDevice::Write(const std::string& text) {
  if (!pageOpen_) return;
  Select();
  HDC dc = device_.Dc();
  TEXTMETRICW tm = {};
  GetTextMetricsW(dc, &tm);
  const int height = tm.tmHeight + tm.tmExternalLeading;
  const int width = device_.PageSize().cx;
  std::wstring rest = rt::Widen(text);
  if (rest.empty() && height > lineHeight_) lineHeight_ = height;  // an empty piece still sets the line
  while (!rest.empty()) {
    if (height > lineHeight_) lineHeight_ = height;
    // How many characters fit in what is left of the line.
    int fit = 0;
    SIZE extent = {0, 0};
    GetTextExtentExPointW(dc, rest.c_str(), static_cast<int>(rest.size()), width - x_, &fit, nullptr, &extent);
    if (fit <= 0) {
      if (x_ > 0) {  // nothing fits after what the line holds: on the next line
        EndLine();
        continue;
      }
      fit = 1;  // a character wider than the page: it stands alone
    }
    const std::wstring piece = rest.substr(0, static_cast<size_t>(fit));
    device_.Text(x_, y_, piece);
    GetTextExtentPoint32W(dc, piece.c_str(), fit, &extent);
    rest.erase(0, static_cast<size_t>(fit));
    if (rest.empty()) x_ += extent.cx;
    else EndLine();
  }
}

void TextDevice::EndLine() {
  if (!pageOpen_) return;
  if (lineHeight_ == 0) {  // an empty line: the height of the canvas font
    Select();
    TEXTMETRICW tm = {};
    GetTextMetricsW(device_.Dc(), &tm);
    lineHeight_ = tm.tmHeight + tm.tmExternalLeading;
  }
  x_ = 0;
  y_ += lineHeight_;
  // The next line needs room for one more line of this height.
  if (y_ + lineHeight_ > device_.PageSize().cy) NewPage();
  lineHeight_ = 0;
}

void TextDevice::NewPage() {
  pageOpen_ = false;
  device_.EndPage();
  device_.StartPage();
  pageOpen_ = true;
  ++page_;
  x_ = y_ = 0;
}

void TextDevice::Close() {
  if (!open_) return;
  open_ = false;
  const bool pageOpen = pageOpen_;
  pageOpen_ = false;
  if (pageOpen) {
    try {
      device_.EndPage();
    } catch (...) {
      device_.EndDocument();
      throw;
    }
  }
  device_.EndDocument();
}

}  // namespace ui
