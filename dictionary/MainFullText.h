// The main window's full-text search (DescrSearch_Button): the entry texts searched for a whole
// word.
#pragma once
#include "MainConcern.h"

class MainFullText : public MainConcern {
 public:
  using MainConcern::MainConcern;
};
