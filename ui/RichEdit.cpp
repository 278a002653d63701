#include "RichEdit.h"

#include <richedit.h>

#include <stdexcept>

#include "Files.h"
#include "Win32Text.h"

namespace ui {
namespace {

void LoadRichEditLibrary() {
  static HMODULE lib = LoadLibraryW(L"riched20.dll");  // NULL on failure: the window then fails
  (void)lib;
}

DWORD RichStyle(const RichEdit::Options& o) {
  LoadRichEditLibrary();
  DWORD style = ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL;
  if (o.readOnly) style |= ES_READONLY;
  if (o.vScroll) style |= WS_VSCROLL | ES_DISABLENOSCROLL;
  if (o.hScroll) style |= WS_HSCROLL | ES_AUTOHSCROLL;
  if (o.border) style |= WS_BORDER;
  return style;
}

DWORD CALLBACK ReadStream(DWORD_PTR cookie, LPBYTE buffer, LONG want, LONG* got) {
  auto* stream = reinterpret_cast<MemoryStream*>(cookie);
  *got = static_cast<LONG>(stream->Read(buffer, static_cast<size_t>(want)));
  return 0;
}

}  // namespace

RichEdit::RichEdit(WinControl* parent, const Props& props, const Options& options) : WinControl(parent) {
  color_ = clWindow;
  CreateHandle(RICHEDIT_CLASSW, RichStyle(options) | WS_TABSTOP, 0);
  SendMessageW(hwnd_, EM_SETEVENTMASK, 0, 0);
  Apply(props);
  AppearanceChanged();
}

void RichEdit::AppearanceChanged() {
  WinControl::AppearanceChanged();
  if (hwnd_) SendMessageW(hwnd_, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(ToRgb(color_)));
}

void RichEdit::LoadFromStream(MemoryStream& stream) {
  EDITSTREAM es = {};
  es.dwCookie = reinterpret_cast<DWORD_PTR>(&stream);
  es.pfnCallback = ReadStream;
  const bool rtf = stream.Size() - stream.Position() >= 5 &&
                   stream.Bytes().compare(stream.Position(), 5, "{\\rtf") == 0;
  // Plain text is code page 1253 whatever the system's ANSI code page is.
  const WPARAM format = rtf ? SF_RTF : (SF_TEXT | SF_USECODEPAGE | (1253u << 16));
  SendMessageW(hwnd_, EM_STREAMIN, format, reinterpret_cast<LPARAM>(&es));
  if (es.dwError != 0) throw std::runtime_error("The rich edit control refused the text");
}

void RichEdit::LoadFromFile(const std::string& path) {
  rt::ByteFile f = rt::ByteFile::OpenRead(path);
  std::string bytes(static_cast<size_t>(f.Size()), '\0');
  bytes.resize(f.BlockRead(bytes.data(), bytes.size()));
  f.Close();
  MemoryStream s;
  s.Write(bytes);
  s.SetPosition(0);
  LoadFromStream(s);
}

CHARFORMAT2W RichEdit::CharFormatAt(int position) const {
  CHARRANGE saved;
  SendMessageW(hwnd_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&saved));
  CHARRANGE one = {position, position + 1};
  SendMessageW(hwnd_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&one));
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof cf;
  SendMessageW(hwnd_, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
  SendMessageW(hwnd_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&saved));
  return cf;
}

int RichEdit::FindText(const std::string& text) const {
  const std::wstring wide = rt::Widen(text);
  FINDTEXTW ft = {};
  ft.chrg = {0, -1};
  ft.lpstrText = wide.c_str();
  return static_cast<int>(SendMessageW(hwnd_, EM_FINDTEXTW, 1 /* FR_DOWN */, reinterpret_cast<LPARAM>(&ft)));
}

}  // namespace ui
