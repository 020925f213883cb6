#pragma once
// Two reference pages: finding a meter's internal resistance, and resistive
// DC probes for digital multimeters.
#include "common/forms.h"

class frmresiststrumento : public Form {
  public:
    explicit frmresiststrumento(State &);
    void Command1_Click() { close(); }
};

class frmsondecc : public Form {
  public:
    explicit frmsondecc(State &);
    void cmdesci_Click() { close(); }
};
