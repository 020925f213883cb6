#pragma once
// An R-L-C circuit at resonance: frequency, series and parallel impedance,
// quality factor and 3 dB bandwidth. Two windows show them: one the
// impedances, the other also the Q and bandwidth of the parallel circuit.
#include "common/forms.h"

class QLineEdit;

class frmimprisonanza : public Form {
  public:
    explicit frmimprisonanza(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtC, *txtR, *txtL;
};

class frmfattoreQ : public Form {
  public:
    explicit frmfattoreQ(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtC, *txtR, *txtL;
};
