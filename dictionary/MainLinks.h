// The main window's links: the help page, the about box, the abbreviation table and the
// publisher's presentation (the copyright label, the publisher's label and picture).
#pragma once
#include "MainConcern.h"

class MainLinks : public MainConcern {
 public:
  using MainConcern::MainConcern;
};
