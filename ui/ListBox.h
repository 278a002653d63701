// The list box: single selection, a fixed item height, whole items only (integral height) unless
// told otherwise. Its items are kept and drawn by the control itself, so any other program reads
// them as a list box's own (LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT: screen readers, automation).
// A typed letter selects the next item that begins with it, in either case. OnClick fires on
// every selection change by mouse or keyboard; setting ItemIndex from code fires nothing.
#pragma once
#include <string>
#include <vector>

#include "Control.h"

namespace ui {

class ListBox : public WinControl {
 public:
  // Named changes of the defaults: ListBox::Options().ItemHeight(16).
  struct Options {
    int itemHeight = 0;          // 0: the font's height
    bool integralHeight = true;  // the height snaps to whole items
    bool border = true;
    Options& ItemHeight(int h) { itemHeight = h; return *this; }
    Options& IntegralHeight(bool on = true) { integralHeight = on; return *this; }
    Options& Border(bool on = true) { border = on; return *this; }
  };
  ListBox(WinControl* parent, const Props& props, const Options& options);
  ListBox(WinControl* parent, const Props& props) : ListBox(parent, props, Options{}) {}

  int Count() const;
  std::string Item(int index) const;  // empty for an index out of range
  std::vector<std::string> Items() const;
  void Add(const std::string& text);
  void Insert(int index, const std::string& text);
  void Delete(int index);
  void Clear();
  // Replaces every item at once, painting once.
  void SetItems(const std::vector<std::string>& items);

  // The selected item, -1 for none. Setting it scrolls the item into view and fires no event.
  int ItemIndex() const;
  void SetItemIndex(int index);

  int ItemHeight() const;
  void SetItemHeight(int height);
  // The item under a client point, or -1 when the point lies below the last item or outside.
  int ItemAtPos(int x, int y) const;
  int TopIndex() const;
  void SetTopIndex(int index);

  // Holds the painting off while many items are added: one repaint at the end. Nests.
  class Update {
   public:
    explicit Update(ListBox& list, int expectedItems = 0);
    ~Update();
    Update(const Update&) = delete;
    Update& operator=(const Update&) = delete;

   private:
    ListBox& list_;
  };

 protected:
  bool HandleCommand(int code, LRESULT& result) override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  void BoundsChanged() override;
  void AppearanceChanged() override;

 private:
  void ReadBackHeight();  // the control snaps its height to whole items
  void Reserve(int items);
  void SelectByChar(wchar_t c);
  int itemHeight_ = 0;
  int askedHeight_ = 0;  // the height before the snap
  int updates_ = 0;
};

}  // namespace ui
