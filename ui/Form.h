// A top-level window: the main window of a program or a modal dialog. Its layout (caption,
// client size, border, icons, position, colour, font) comes from the form's layout table; its
// controls are members of the derived class, created with the form as their parent.
//
// Lifetime: a form is a C++ object; closing hides it (and ends the program when it is the main
// form, or the modal loop when it is modal). A derived form with an OnDestroy handler calls
// FireDestroy() first thing in its destructor, while its controls still exist.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "Control.h"
#include "PaintBuffer.h"

namespace ui {

enum class BorderStyle { None, Single, Sizeable, Dialog };
enum class Position { Designed, ScreenCenter, MainFormCenter };

struct BorderIcons {
  bool systemMenu = true, minimize = true, maximize = true;
  static BorderIcons None() { return {false, false, false}; }
};

struct FormLayout {
  std::string caption;
  int clientWidth = 0, clientHeight = 0;
  BorderStyle border = BorderStyle::Sizeable;
  BorderIcons icons;
  Position position = Position::ScreenCenter;
  Color color = clBtnFace;
  Font font;
  int left = 0, top = 0;               // used with Position::Designed
  int minWidth = 0, minHeight = 0;     // outer size limits; 0 = none
};

class Form : public WinControl {
 public:
  using FormEvent = std::function<void(Form& sender)>;

  explicit Form(const FormLayout& layout);
  ~Form() override;

  // The first show places the form as its layout says and fires OnShow; each show fires OnShow.
  void ShowForm();
  // Shows the form modally: other windows of the program are disabled until ModalResult is set.
  int ShowModal();
  bool IsModal() const { return modal_; }
  void SetModalResult(int result);
  // As the user's close box: ends a modal loop with mrCancel, or hides the form (and ends the
  // program for the main form).
  void Close();

  std::string Caption() const { return Text(); }
  void SetCaption(const std::string& caption) { SetText(caption); }
  SIZE LayoutSize() const override;
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);
  void SetStayOnTop(bool on);
  bool StayOnTop() const { return stayOnTop_; }
  // The measuring surface: the width of a text in a font, on this window's own drawing surface.
  int TextWidth(const Font& font, const std::string& text) const;

  // Enter presses the default button, Esc the cancel button.
  void SetDefaultButton(WinControl* button) { defaultButton_ = button; }
  void SetCancelButton(WinControl* button) { cancelButton_ = button; }
  WinControl* DefaultButton() const { return defaultButton_; }
  WinControl* CancelButton() const { return cancelButton_; }
  // The control that had the focus last, given it again when the form is activated.
  void SetActiveControl(WinControl* control);

  FormEvent OnCreate, OnShow, OnActivate, OnDeactivate, OnDestroy, OnResize;

  // A handler of one more window message (WM_DRAWCLIPBOARD, WM_CHANGECBCHAIN, ...), asked before
  // the form's own handling; its result is the message's. An empty handler removes it.
  using MessageHandler = std::function<LRESULT(WPARAM wp, LPARAM lp)>;
  void AddMessageHandler(UINT msg, MessageHandler handler);

  // Fires OnCreate: the derived constructor's last statement.
  void FireCreate();
  // Fires OnDestroy once: the derived destructor's first statement.
  void FireDestroy();

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  void VisibilityChanged() override;
  void BoundsChanged() override;

 private:
  void PlaceFirstTime();
  void Paint();

  bool modal_ = false;
  int modalResult_ = mrNone;
  bool placed_ = false;
  bool destroyed_ = false;
  bool stayOnTop_ = false;
  int minWidth_ = 0, minHeight_ = 0;
  SIZE laidOut_ = {-1, -1};  // the client size of the last resize that was no minimising
  Position position_;
  WinControl* defaultButton_ = nullptr;
  WinControl* cancelButton_ = nullptr;
  HWND lastFocus_ = nullptr;
  std::map<UINT, MessageHandler> messageHandlers_;
  PaintBuffer buffer_;
};

}  // namespace ui
