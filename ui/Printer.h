// Printing: the print dialog, the printer it chooses, and the printer text device, which writes
// text pieces one after another in the canvas font's colour and style, ends lines, starts a new
// page when the page is full and ends the job when it is closed.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "Font.h"

namespace ui {

class Control;

// Where the text device draws: a printer's job, or (in tests) any surface with pages.
class PageDevice {
 public:
  virtual ~PageDevice() = default;
  virtual HDC Dc() = 0;
  // The printable area in device pixels.
  virtual SIZE PageSize();
  // Each throws when the device refuses.
  virtual void StartDocument(const std::string& title) = 0;
  virtual void StartPage() = 0;
  virtual void EndPage() = 0;
  virtual void EndDocument() = 0;
  virtual void Text(int x, int y, const std::wstring& text);
};

// The printer: the one chosen in the print dialog, else the system's default printer.
class Printer : public PageDevice {
 public:
  static Printer& Get();
  // Takes a printer device context (from the print dialog); the previous one is deleted.
  void SetDc(HDC dc);
  // The printer's context; null when there is no printer at all.
  HDC Dc() override;
  void StartDocument(const std::string& title) override;
  void StartPage() override;
  void EndPage() override;
  void EndDocument() override;
  // Tests: the job goes into this file instead of to the printer (empty: to the printer).
  std::string OutputFile;

 private:
  Printer() = default;
  ~Printer() override;
  HDC dc_ = nullptr;
};

// The standard print dialog. Execute shows it; on OK the chosen printer becomes the Printer's.
class PrintDialog {
 public:
  explicit PrintDialog(Control* owner = nullptr) : owner_(owner) {}
  // False when the user cancelled (Error() 0), or when the dialog could not open: Error() then
  // tells, as CommDlgExtendedError gives it; with no printer installed the dialog is not shown
  // and Error() is PDERR_NODEFAULTPRN.
  bool Execute();
  unsigned long Error() const { return error_; }

 private:
  Control* owner_;
  unsigned long error_ = 0;
};

// The printer text device. Opening it starts a job (and its first page) on the device; Write
// draws a piece at the current position in Font()'s face, size, colour and style and moves on;
// a piece wider than the rest of the line goes on on the next line; EndLine goes to the next
// line, and to a new page when the page is full. Close (or the destructor, on every exit) ends
// the page and the job.
class TextDevice {
 public:
  explicit TextDevice(PageDevice& device = Printer::Get(), const std::string& title = "");
  ~TextDevice();
  TextDevice(const TextDevice&) = delete;
  TextDevice& operator=(const TextDevice&) = delete;

  // The canvas font; its height is in screen pixels and is scaled to the device's resolution.
  Font& CanvasFont() { return font_; }
  void Write(const std::string& text);
  void EndLine();
  void Close();

  int PageNumber() const { return page_; }  // from 1
  int X() const { return x_; }
  int Y() const { return y_; }

 private:
  void Select();  // the canvas font into the device
  void NewPage();
  PageDevice& device_;
  Font font_;
  HFONT deviceFont_ = nullptr;
  HGDIOBJ savedFont_ = nullptr;
  bool open_ = false;
  bool pageOpen_ = false;
  int page_ = 1;
  int x_ = 0, y_ = 0;
  int lineHeight_ = 0;  // the tallest piece of the current line
};

}  // namespace ui
