// The main window's full-text search (DescrSearch_Button): the entry texts of both indexes, the
// built-in and the user's own, searched for a whole word or phrase that the prompt asks for; the
// hits fill the entry list as every other list does.
#pragma once
#include "MainConcern.h"

class MainFullText : public MainConcern {
 public:
  using MainConcern::MainConcern;

  // The prompt, then the search: English hits first, then Greek, at most FullTextHitLimit in
  // all. Ends silently on every failure; the search box keeps the query and gets the focus.
  void Search();
};
