// The drive combo box and the folder list linked to it. Our own realisation of the form
// designer's pair: the combo box is a drop-down list of the drives ("c: [label]"); the folder
// list shows the path of its folder, one item per level, followed by the folder's subfolders.
// A double click (or Enter) on an item opens that folder; every drive or folder the list opens
// becomes the process's current folder, and OnChange fires when its folder changes.
#pragma once
#include <string>
#include <vector>

#include "Control.h"

namespace ui {

class DirectoryListBox : public WinControl {
 public:
  DirectoryListBox(WinControl* parent, const Props& props);

  Event OnChange;

  // The folder shown (no trailing backslash but for a root, "C:\").
  const std::string& Directory() const { return directory_; }
  // Opens a folder: makes it the current folder and shows it. False when it cannot be entered
  // (the list stays). OnChange fires when the folder changed.
  bool SetDirectory(const std::string& path);
  // Moves to a drive's current folder (the process's remembered folder there, else its root).
  bool SetDrive(char drive);
  char Drive() const;  // lower case; 0 when none

  int ItemCount() const { return static_cast<int>(items_.size()); }
  std::string ItemText(int index) const;
  std::string ItemPath(int index) const;
  int ItemIndex() const;
  // What a double click on item index does.
  void OpenItem(int index);

 protected:
  bool HandleCommand(int code, LRESULT& result) override;
  bool HandleDrawItem(DRAWITEMSTRUCT* item) override;
  bool HandleMeasureItem(MEASUREITEMSTRUCT* item) override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  struct Item {
    std::string name, path;
    int level;
    bool open;  // on the path (an open folder), not a subfolder
  };
  void Fill();
  std::string directory_;
  std::vector<Item> items_;
};

class DriveComboBox : public WinControl {
 public:
  DriveComboBox(WinControl* parent, const Props& props);

  Event OnChange;

  // The drive letter shown, lower case ('c'); 0 when none.
  char Drive() const { return drive_; }
  // Selects a drive; through the link the folder list moves to that drive's current folder.
  // Nothing happens when the drive is already selected or does not exist.
  void SetDrive(char drive);
  void SetDirList(DirectoryListBox* list) { dirList_ = list; }
  std::vector<char> Drives() const { return drives_; }

 protected:
  bool HandleCommand(int code, LRESULT& result) override;

 private:
  void Fill();
  std::vector<char> drives_;
  char drive_ = 0;
  DirectoryListBox* dirList_ = nullptr;
};

}  // namespace ui
