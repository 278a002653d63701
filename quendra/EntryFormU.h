// TEntryForm, Quendra's presentation window with the nine pages of the
// publisher's titles, the offered setup command, the install through the folder dialog and the
// uninstall through a batch file on the desktop.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "BitBtn.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "Picture.h"
#include "RichEdit.h"
#include "Streams.h"

// The page shown, 1..9; 0 = none.
extern int CurrentPage;

class TEntryForm : public ui::Form {
 public:
  TEntryForm();
  ~TEntryForm() override;

  // Published fields.
  ui::Image EntryImage;
  ui::Image DorvImage1;
  ui::Image EntryLineImage;
  ui::Label DorvTitle;
  ui::Image MenuImage1, MenuImage2, MenuImage3, MenuImage4, MenuImage5, MenuImage6, MenuImage7, MenuImage8,
      MenuImage9;
  ui::RichEdit PresRTF;
  ui::Image PresImage;
  ui::Image InstallImage;
  ui::Label InstallLabel;
  ui::Label UninstallLabel;
  ui::BitBtn EntryClose_Button;

  // Published methods.
  void FormShow(ui::Form& sender);
  void DorvakisShow();
  void DorvMenu(ui::Control& sender);
  void InstallImageClick(ui::Control& sender);
  void InstallLabelClick(ui::Control& sender);
  void UninstallLabelClick(ui::Control& sender);
  void EntryClose_ButtonClick(ui::Control& sender);

  // Menu image n (1..9).
  ui::Image& MenuImage(int n);

 private:
  void ApplyLabelRule();
  // The uninstall once confirmed: the shortcut, the batch file, the dictionary told to quit, the
  // batch file started, the end of the program; a failure is reported and the program goes on.
  void RemoveInstallation();

  struct MenuPicturePair {
    ui::Picture normal, selected;
  };
  // Indexed 1..9 (slot 0 unused); created by the show step.
  std::array<std::unique_ptr<MenuPicturePair>, 10> MenuPictures;
  std::array<std::unique_ptr<ui::StringList>, 10> PageTexts;
  std::array<std::unique_ptr<ui::Picture>, 10> PagePictures;
};
