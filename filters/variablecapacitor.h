#pragma once
// The capacitance range a variable capacitor needs to tune an LC circuit
// over a frequency band.
#include "common/forms.h"

class QLineEdit;

class frmtuningrange : public Form {
  public:
    explicit frmtuningrange(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtfmin, *txtfmax, *txtl;
};
