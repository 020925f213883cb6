#pragma once
// Two reference pages: finding a meter's internal resistance, and resistive
// DC probes for digital multimeters.
#include "common/forms.h"

class frmresiststrumento : public Form {
  public:
    explicit frmresiststrumento(State &);
};

class frmsondecc : public Form {
  public:
    explicit frmsondecc(State &);
};
