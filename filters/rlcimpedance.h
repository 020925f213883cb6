#pragma once
// Reactances, series and parallel impedance and the phase of one R, L and C
// at one frequency, with the reactances rounded as shown before use.
#include "common/forms.h"

class QLineEdit;

class frmCircuitiRLC : public Form {
  public:
    explicit frmCircuitiRLC(State &);
    void Form_Load() override;
    void cmdcalcola_Click();

  private:
    QLineEdit *txtr, *txtC, *txtl, *txtf;
};
