#include "MainLinks.h"

#include <memory>

#include "CopyrightFormU.h"
#include "Dialogs.h"
#include "Guards.h"
#include "Main.h"
#include "Screen.h"
#include "Shell.h"
#include "ShortCutsFormU.h"
#include "WendleLib.h"

namespace {

constexpr char kHelpFile[] = "content\\Velmor.htm";
constexpr char kPresentationFile[] = "content\\Quendra.exe";

// Runs on every exit of a dialog's command, a failure included.
template <class Step>
class Finally {
 public:
  explicit Finally(Step step) : step_(std::move(step)) {}
  ~Finally() {
    try {
      step_();
    } catch (...) {
    }
  }
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;

 private:
  Step step_;
};

}  // namespace

void ShellOpenOrReport(HWND owner, const std::string& file, const std::string& parameters, const char* failure) {
  if (ui::ShellOpen(owner, file, parameters) <= 32) ui::MessageBox(failure, "Πρόβλημα", MB_ICONEXCLAMATION | MB_OK);
}

void MainLinks::ShowAbout() {
  Silently([&] {
    std::unique_ptr<TCopyrightForm> box;
    Finally last([&] {
      box.reset();
      form_.Entry_Text.SetFocus();
    });
    box = std::make_unique<TCopyrightForm>();
    box->ShowModal();
    form_.SetFocus();
  });
}

void MainLinks::ShowAbbreviations() {
  Silently([&] {
    std::unique_ptr<TShortCutsForm> table;
    Finally last([&] {
      table.reset();
      view_.RestoreCursor();
      form_.Entry_Text.SetFocus();
    });
    table = std::make_unique<TShortCutsForm>();
    // Rows 1 to AbbreviationCount of the table (none before it is loaded) into grid rows 0 on.
    for (int32_t i = 0; i < AbbreviationCount && static_cast<size_t>(i) + 1 < Abbreviations.size(); ++i) {
      const AbbreviationRecord& row = Abbreviations[static_cast<size_t>(i) + 1];
      table->StringGrid1.SetCell(0, i, row.Code.Str());
      table->StringGrid1.SetCell(1, i, row.Description.Str());
    }
    table->ShowModal();
    form_.SetFocus();
  });
}

void MainLinks::OpenHelp() {
  Silently([&] { ShellOpenOrReport(form_.Handle(), kHelpFile, "", "Το αρχείο βοήθειας δε βρέθηκε"); });
}

void MainLinks::StartPresentation() {
  Silently([&] {
    ShellOpenOrReport(form_.Handle(), kPresentationFile, "\"" + AppDir + "\"", "Η πρόγραμμα της παρουσίασης δε βρέθηκε");
  });
}
