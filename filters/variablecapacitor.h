#pragma once
// The capacitance range a variable capacitor needs to tune an LC circuit
// over a frequency band.
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

class frmtuningrange : public Form {
  public:
    explicit frmtuningrange(State &);

    void cmdcalcola_Click();

  private:
    void clearResults();

    QLineEdit *txtfmin, *txtfmax, *txtl;
    QLabel *lblout, *lbltr;
};
