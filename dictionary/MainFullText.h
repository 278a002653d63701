// The main window's full-text search: the search of the entry texts for a whole word, started
// by DescrSearch_Button. Its command lands here.
#pragma once
#include "MainConcern.h"

class MainFullText : public MainConcern {
 public:
  using MainConcern::MainConcern;
};
