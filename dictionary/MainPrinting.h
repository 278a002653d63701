// The main window's printing (Print_Button): the entry on display, line by line.
#pragma once
#include "MainConcern.h"

class MainPrinting : public MainConcern {
 public:
  using MainConcern::MainConcern;
};
