#pragma once
// Reactances, series and parallel impedance and the phase of one R, L and C
// at one frequency, with the reactances rounded as shown before use.
#include "common/forms.h"
#include "filters/lcrkit.h"

class QLineEdit;

// Ohms, microhenry, picofarad and MHz; the captions of the seven result lines.
LabelTexts rlcImpedance(double ohms, double microhenries, double picofarads, double megahertz);

class frmCircuitiRLC : public Form {
  public:
    explicit frmCircuitiRLC(State &);
    void Form_Load() override;
    void cmdcalcola_Click();
    void cmdesci_Click() { close(); }

  private:
    QLineEdit *txtr, *txtC, *txtl, *txtf;
};
