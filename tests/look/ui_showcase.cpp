// A window with the class library's controls, filled as the dictionary fills them, for a look
// under Wine: run it on a display, take a screenshot while it stays up (the first argument, in
// seconds; 20 unless given), and look at the Greek text and the geometry.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "Application.h"
#include "Button.h"
#include "ComboBox.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "ListBox.h"
#include "PopupMenu.h"
#include "StringGrid.h"

namespace {

ui::FormLayout Layout() {
  ui::FormLayout l;
  l.caption = "Velmoria - έλεγχος στοιχείων";
  l.clientWidth = 760;
  l.clientHeight = 420;
  l.color = 14980735;
  return l;
}

class Showcase : public ui::Form {
 public:
  Showcase()
      : Form(Layout()),
        Entry_Label(this, ui::Props("Entry_Label").At(230, 8, 520, 18).Caption("άνθρωπος")
                              .WithFont(ui::Font().Height(-13).Bold().TextColor(ui::clMaroon))),
        Entries_List(this, ui::Props("Entries_List").At(8, 30, 210, 300).Hint("Λήμμα προς Αναζήτηση")
                               .WithFont(ui::Font().Height(-15).Bold()), ListOptions()),
        Description_Text(this, ui::Props("Description_Text").At(230, 30, 520, 140)
                                   .WithFont(ui::Font().Height(-13)), MemoOptions()),
        ShortCuts_Combo(this, ui::Props("ShortCuts_Combo").At(230, 180, 260, 21)
                                  .Hint("Επιλογή Επιστήμης").WithFont(ui::Font().TextColor(ui::clMaroon))),
        StringGrid1(this, ui::Props("StringGrid1").At(230, 210, 520, 200), GridOptions()),
        Copy_Button(this, ui::Props("Copy_Button").At(500, 178, 100, 25).Caption("Αντιγραφή")
                              .Hint("Αντιγραφή")) {
    const char* words[] = {"άγαλμα", "άγγελος", "αγκαλιά", "αγόρι", "άνθρωπος", "ΑΘΗΝΑ", "βιβλίο",
                           "γάτα", "δέντρο", "ελπίδα", "ζωή", "ήλιος", "θάλασσα", "ιστορία",
                           "καλημέρα", "λέξη", "μήλο", "νερό", "ξένος", "όνειρο", "ποτάμι *"};
    {
      ui::ListBox::Update batch(Entries_List, 30);
      for (const char* w : words) Entries_List.Add(w);
    }
    Entries_List.SetItemIndex(4);
    Description_Text.SetText("άνθρωπος (ο) ουσ.\r\n1. man, human being\r\n2. person\r\n"
                             "Συμπλήρωση δική σας:\r\nΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ αβγδεζηθικλμνξοπρσςτυφχψω ΆΈΉΊΌΎΏ άέήίόύώϊϋΐΰ");
    ShortCuts_Combo.Add("");
    for (const char* s : {"Ανατομία", "Βοτανική", "Γεωλογία", "Ζωολογία", "Ιατρική", "Μαθηματικά",
                          "Μουσική", "Ναυτικός όρος", "Οικονομία", "Πληροφορική", "Στρατιωτικός όρος",
                          "Φυσική", "Χημεία"})
      ShortCuts_Combo.Add(s);
    ShortCuts_Combo.SetDropDownCount(12);
    ShortCuts_Combo.SetItemIndex(9);
    const char* rows[][2] = {{"αγγλ.", "αγγλικά"}, {"αθλ.", "αθλητισμός"}, {"αιτ.", "αιτιατική"},
                             {"αμερ.", "αμερικανικά"}, {"ανατ.", "ανατομία"}, {"αρχιτ.", "αρχιτεκτονική"},
                             {"αστρ.", "αστρονομία"}, {"βιολ.", "βιολογία"}, {"βοτ.", "βοτανική"},
                             {"γεωγρ.", "γεωγραφία"}, {"γραμμ.", "γραμματική"}, {"ζωολ.", "ζωολογία"}};
    for (int i = 0; i < StringGrid1.RowCount(); ++i) {
      StringGrid1.SetCell(0, i, rows[i % 12][0]);
      StringGrid1.SetCell(1, i, std::string(rows[i % 12][1]) + " " + std::to_string(i + 1));
    }
  }
  ui::Label Entry_Label;
  ui::ListBox Entries_List;
  ui::Memo Description_Text;
  ui::ComboBox ShortCuts_Combo;
  ui::StringGrid StringGrid1;
  ui::Button Copy_Button;

 private:
  static ui::ListBox::Options ListOptions() {
    ui::ListBox::Options o;
    o.itemHeight = 16;
    return o;
  }
  static ui::Memo::Options MemoOptions() {
    return ui::Memo::Options().ReadOnly().VScroll().WantReturns(false);
  }
  static ui::StringGrid::Options GridOptions() {
    return ui::StringGrid::Options().Cols(2).Rows(236).FixedRows(0).RowHeight(18).GridLines(0);
  }
};

void CALLBACK End(HWND, UINT, UINT_PTR, DWORD) { ui::Application::Get().Terminate(); }

// The back history as a menu, opened under the button.
Showcase* shown = nullptr;
void CALLBACK OpenMenu(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  static ui::PopupMenu menu(shown);
  menu.AnimateLeftToRight = menu.AnimateTopToBottom = true;
  menu.TrackWith = ui::TrackButton::Left;
  for (const char* s : {"άνθρωπος", "Tom & Jerry *", "καλημέρα", "ΑΘΗΝΑ", "well-known"}) menu.Add(s);
  menu.Item(2).Enabled = false;
  POINT at = {500, 205};
  ClientToScreen(shown->Handle(), &at);
  menu.Popup(at.x, at.y);
}

}  // namespace

int main(int argc, char** argv) {
  ui::Application& app = ui::Application::Get();
  app.Initialize();
  app.SetTitle("Velmoria");
  app.HintPause = 200;
  app.HintHidePause = 60000;
  Showcase form;
  form.StringGrid1.SetColWidth(0, 64);
  form.StringGrid1.SetColWidth(1, 481);
  app.SetMainForm(&form);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
  SetTimer(nullptr, 0, static_cast<UINT>(seconds) * 1000, End);
  form.ShowForm();
  shown = &form;
  if (argc > 2 && std::string(argv[2]) == "menu") SetTimer(nullptr, 0, 300, OpenMenu);
  // The mouse rests on the button, so its hint shows.
  POINT at = {540, 190};
  ClientToScreen(form.Handle(), &at);
  SetCursorPos(at.x, at.y);
  app.Run();
  return 0;
}
