// The combo box as a drop-down list: the user picks one of the items and cannot type.
#pragma once
#include <string>
#include <vector>

#include "Control.h"

namespace ui {

class ComboBox : public WinControl {
 public:
  ComboBox(WinControl* parent, const Props& props);

  int Count() const;
  std::string Item(int index) const;  // empty for an index out of range
  void Add(const std::string& text);
  void Clear();

  // The selected item, -1 for none; setting it fires no event.
  int ItemIndex() const;
  void SetItemIndex(int index);

  // Rows the list shows when dropped down (8 unless set).
  void SetDropDownCount(int rows);
  bool DroppedDown() const;
  void SetDroppedDown(bool on);

  Event OnChange;  // the user picked another item

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  bool HandleCommand(int code, LRESULT& result) override;
  void BoundsChanged() override;
  void AppearanceChanged() override;

 private:
  int dropDownCount_ = 8;
};

}  // namespace ui
