// The main window's printing of the entry on display, started by Print_Button. Its command lands
// here.
#pragma once
#include "MainConcern.h"

class MainPrinting : public MainConcern {
 public:
  using MainConcern::MainConcern;
};
