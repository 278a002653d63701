#include "MainFullText.h"

#include <memory>
#include <optional>

#include "Files.h"
#include "Folders.h"
#include "FullText.h"
#include "Main.h"
#include "MessageFormU.h"
#include "Screen.h"
#include "Text1253.h"
#include "WendleLib.h"

namespace {

// A user text file, or none when it is missing or cannot be read (its texts are then skipped).
std::optional<std::string> ReadUserTexts(const std::string& path) {
  if (path.empty() || !rt::FileExists(path)) return std::nullopt;
  try {
    return rt::ByteFile::ReadWhole(path);
  } catch (const rt::IoError&) {
    return std::nullopt;
  }
}

}  // namespace

void MainFullText::Search() {
  TMainLex& f = form_;
  std::unique_ptr<TMessageForm> prompt;
  try {
    prompt = std::make_unique<TMessageForm>();
    const bool ok = prompt->ShowModal() == ui::mrOk;
    f.SetFocus();
    if (ok) {
      const ui::CursorGuard hourglass = view_.Hourglass();
      view_.SetSearchTextQuietly(std::string(cp1253::TrimLeft(prompt->DescrSearch_Edit.Text())));
      ClearEntryDisplay();
      // Only what the index reaches: a file padded far past its texts is not taken in whole.
      std::string texts = rt::ByteFile::ReadWhole(AppDir + DataFileName, BuiltinTextsNeeded(EnglishIndex, GreekIndex));
      std::optional<std::string> user = ReadUserTexts(userfiles::TextFileOf(userfiles::CurrentPaths(), Language::English));
      view_.DetectInputLanguage();
      const Language language = view_.CurrentLanguage();
      const std::string builtin = PrepareBuiltinTexts(std::move(texts), language);
      const std::string query = FoldForFullText(f.Entry_Text.Text(), language);
      EntryListing hits;
      // A scan that ends early keeps what it found: the Greek scan runs only after a whole English one.
      if (SearchTexts(EnglishIndex, {builtin, user ? &*user : nullptr}, view_.IndexSupplements(), query, language, hits)) {
        user = ReadUserTexts(userfiles::TextFileOf(userfiles::CurrentPaths(), Language::Greek));
        SearchTexts(GreekIndex, {builtin, user ? &*user : nullptr}, view_.IndexSupplements(), query, language, hits);
      }
      view_.ShowListing(std::move(hits));
    }
  } catch (...) {
    // Ends silently.
  }
  prompt.reset();
  view_.RestoreCursor();
  f.Entry_Text.SetFocus();
}
