#include "ShortCutsFormU.h"

#include "MainData.h"
#include "ShortCutsForm.h"

namespace L = forms::ShortCuts;

namespace {

// The client area of the layout's window at its first outer size.
SIZE FirstClientSize() {
  const ui::FormLayout l = L::Layout();
  RECT r = {0, 0, l.clientWidth, l.clientHeight};
  AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
  return {l.clientWidth + L::kWidth - (r.right - r.left), l.clientHeight + L::kHeight - (r.bottom - r.top)};
}

}  // namespace

TShortCutsForm::TShortCutsForm() : TShortCutsForm(FirstClientSize().cx, FirstClientSize().cy) {}

TShortCutsForm::TShortCutsForm(int clientWidth, int clientHeight)
    : Form(L::Layout()),
      BitBtn1(this, L::BitBtn1(clientWidth, clientHeight), ui::BitBtnKind::OK),
      StringGrid1(this, L::StringGrid1(clientWidth, clientHeight),
                  ui::StringGrid::Options().Cols(2).Rows(AbbreviationCount).FixedCols(1).FixedRows(0)
                      .RowHeight(L::kRowHeight).GridLines(0)) {
  SetWidth(L::kWidth);
  SetHeight(L::kHeight);
  StringGrid1.SetColWidth(0, L::kCodeWidth);
  StringGrid1.SetColWidth(1, L::kDescriptionWidth);
  SetDefaultButton(&BitBtn1);
  SetCancelButton(&BitBtn1);
  OnActivate = ui::Handler(this, &TShortCutsForm::FormActivate);
  FireCreate();
}

void TShortCutsForm::FormActivate(ui::Form&) { StringGrid1.SetFocus(); }
