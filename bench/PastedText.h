// A pasted text of 5,000 characters that no headword begins with: one sentence repeated. The
// look-up lists what its longest beginning that some headword has lists.
#pragma once
#include <string>

inline std::string PastedText(bool greek) {
  const std::string sentence = greek ? "Καλημέρα σας, αυτό είναι ένα μεγάλο κείμενο που επικολλήθηκε. "
                                     : "Good morning, this is a long text that was pasted here. ";
  std::string text;
  while (text.size() < 5000) text += sentence;
  text.resize(5000);
  return text;
}
