// The base of every control. Two kinds, as in the form files:
//   GraphicControl - no window of its own; its parent paints it and routes the mouse to it, so it
//                    can be transparent over pictures (labels, pictures);
//   WinControl     - a window (system control subclassed, or a class of ours): edits, lists,
//                    buttons, forms. Each keeps `this` in the window's user data and gets every
//                    message through one virtual procedure; the parent reflects WM_COMMAND,
//                    WM_NOTIFY, WM_DRAWITEM, WM_MEASUREITEM and WM_CTLCOLOR* back to the child.
// Exceptions never cross a window procedure: what a handler lets escape is shown by the
// application's error report.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "Font.h"
#include "Props.h"
#include "Types.h"

namespace ui {

class WinControl;
class GraphicControl;
class Form;
class PopupMenu;
// The window procedure of every control of ours.
LRESULT CALLBACK ControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

class Control {
 public:
  using Event = std::function<void(Control& sender)>;
  using MouseEvent = std::function<void(Control& sender, Shift shift, int x, int y)>;

  explicit Control(WinControl* parent);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  WinControl* Parent() const { return parent_; }
  Form* OwnerForm() const;

  std::string Name;
  int Tag = 0;
  std::string Hint;
  bool ShowHint = false;
  Anchors Anchoring;

  // Geometry in pixels, relative to the parent's client area.
  const Bounds& GetBounds() const { return bounds_; }
  void SetBounds(const Bounds& b);
  void SetBounds(int left, int top, int width, int height) { SetBounds(Bounds{left, top, width, height}); }
  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  void SetLeft(int v) { SetBounds(v, bounds_.top, bounds_.width, bounds_.height); }
  void SetTop(int v) { SetBounds(bounds_.left, v, bounds_.width, bounds_.height); }
  void SetWidth(int v) { SetBounds(bounds_.left, bounds_.top, v, bounds_.height); }
  void SetHeight(int v) { SetBounds(bounds_.left, bounds_.top, bounds_.width, v); }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // The caption of labels and buttons, the text of edits.
  virtual std::string Text() const { return text_; }
  virtual void SetText(const std::string& text);

  Font& GetFont() { return font_; }
  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);
  Color GetColor() const { return color_; }
  void SetColor(Color color);

  Cursor MouseCursor = Cursor::Default;

  Event OnClick;
  Event OnDblClick;
  MouseEvent OnMouseMove;

  // What a user's click does: the control's own behaviour, then OnClick.
  virtual void Click();
  // Top of the parent's z-order.
  virtual void BringToFront();
  // Repaint.
  virtual void Invalidate();

  // The control as one of the two kinds, or null: no type test on the paths that run at every
  // paint and mouse move.
  virtual GraphicControl* AsGraphic() { return nullptr; }
  virtual WinControl* AsWindowed() { return nullptr; }

  // Takes name, bounds, caption, hint, font, colour, anchors, cursor, tag and visibility from
  // a layout entry. Controls call it at the end of their constructor.
  void Apply(const Props& props);

  // Moves and sizes the control after its parent's new client size, by its anchors: the
  // distances to the anchored sides stay as they were when its bounds were last set.
  void ApplyAnchors(int parentWidth, int parentHeight);

 protected:
  virtual void BoundsChanged() {}
  virtual void VisibilityChanged() {}
  virtual void EnabledChanged() {}
  virtual void TextChanged() {}
  virtual void AppearanceChanged() { Invalidate(); }

  WinControl* parent_;
  Bounds bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  std::string text_;
  Font font_;
  Color color_ = clBtnFace;

 private:
  void PlaceAt(const Bounds& b);  // bounds without touching the anchor base
  Bounds anchorBounds_;
  int anchorParentWidth_ = -1, anchorParentHeight_ = -1;
};

// A control without a window of its own: painted by its parent, in the order of creation.
class GraphicControl : public Control {
 public:
  explicit GraphicControl(WinControl* parent);
  virtual void Paint(HDC dc) = 0;  // dc's origin is the parent's client origin
  GraphicControl* AsGraphic() override { return this; }
  void Invalidate() override;
  void BringToFront() override;
  // Mouse input routed by the parent, in the control's own coordinates.
  virtual void MouseDown(Shift, int, int) {}
  virtual void MouseUp(Shift, int, int) {}

 protected:
  void BoundsChanged() override;
  void VisibilityChanged() override { InvalidateArea(bounds_); }

 private:
  void InvalidateArea(const Bounds& b);
  Bounds painted_;
};

class WinControl : public Control {
 public:
  using KeyEvent = std::function<void(Control& sender, uint16_t& key, Shift shift)>;
  using KeyPressEvent = std::function<void(Control& sender, char& key)>;

  explicit WinControl(WinControl* parent);
  ~WinControl() override;

  HWND Handle() const { return hwnd_; }
  static WinControl* FromHandle(HWND hwnd);
  WinControl* AsWindowed() override { return this; }

  std::string Text() const override;
  void SetText(const std::string& text) override;
  // True when every character the control holds has a place in code page 1253; Text() gives '?'
  // for each one that has none.
  bool TextFitsCodePage() const;

  void SetFocus();
  bool Focused() const;
  void SetTabStop(bool on);
  void BringToFront() override;
  void Invalidate() override;

  Event OnEnter;
  Event OnExit;
  // The menu of a right click (WM_CONTEXTMENU): shown at the mouse when its AutoPopup is on;
  // with AutoPopup off a right click does nothing. Not owned.
  PopupMenu* ContextMenu = nullptr;
  KeyEvent OnKeyDown;
  KeyPressEvent OnKeyPress;

  const std::vector<Control*>& Children() const { return children_; }
  void AddChild(Control* c) { children_.push_back(c); }
  void RemoveChild(Control* c);
  // The topmost visible graphic child at a client point, or null.
  GraphicControl* GraphicAt(int x, int y, bool enabledOnly) const;

  // The client size its children are placed for: the client area's, and for a minimised form
  // the one it had before (a minimised window's client area is empty, its children keep their
  // places). A child's anchors count from it when its bounds are set.
  virtual SIZE LayoutSize() const;

  // The next free control id on this window's form.
  int NextChildId() { return nextId_++; }
  int Id() const { return id_; }

 protected:
  // Creates the window: a system class (subclassed) or one of ours registered with our procedure.
  void CreateHandle(const wchar_t* className, DWORD style, DWORD exStyle);
  // The one procedure of this control; default handling falls to Default().
  virtual LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp);
  LRESULT Default(UINT msg, WPARAM wp, LPARAM lp);

  // Notifications reflected from the parent. Return true when handled (result in `result`).
  virtual bool HandleCommand(int /*code*/, LRESULT& /*result*/) { return false; }
  virtual bool HandleNotify(NMHDR* /*hdr*/, LRESULT& /*result*/) { return false; }
  virtual bool HandleDrawItem(DRAWITEMSTRUCT* /*item*/) { return false; }
  virtual bool HandleMeasureItem(MEASUREITEMSTRUCT* /*item*/) { return false; }
  // The colours of a control that the system paints: the font's colour on the control's, for
  // controls that asked for their own colours; else the system's.
  virtual HBRUSH HandleCtlColor(HDC dc);
  // Edits, lists and combo boxes: painted by the system in the control's font colour and colour.
  void PaintInOwnColors() { ownColors_ = true; }

  // Paints the background and the graphic children into dc (client coordinates).
  void PaintChildren(HDC dc, const RECT& area);
  // A brush of the control's colour, kept while the colour stays.
  HBRUSH ColorBrush();

  void BoundsChanged() override;
  void VisibilityChanged() override;
  void EnabledChanged() override;
  void AppearanceChanged() override;

  HWND hwnd_ = nullptr;
  std::vector<Control*> children_;

 private:
  friend LRESULT CALLBACK ControlProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT Dispatch(UINT msg, WPARAM wp, LPARAM lp);
  bool RouteMouse(UINT msg, WPARAM wp, LPARAM lp);
  bool Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
  // The window's text as the window holds it, in UTF-16.
  std::wstring WideText() const;

  WNDPROC previous_ = nullptr;  // the system class's procedure, for subclassed controls
  int id_ = 0;
  int nextId_ = 100;
  bool ownColors_ = false;
  HBRUSH brush_ = nullptr;
  uint32_t brushColor_ = 0;  // the RGB value brush_ was made with
  GraphicControl* mouseDown_ = nullptr;  // the graphic child a button went down on
  GraphicControl* mouseOver_ = nullptr;
};

// Key state now, for events.
Shift CurrentShift();

// An event handler that calls a method of an object: a form's handler bound to its control.
template <class T, class... Args>
auto Handler(T* object, void (T::*method)(Args...)) {
  return [object, method](Args... args) { (object->*method)(args...); };
}

}  // namespace ui
