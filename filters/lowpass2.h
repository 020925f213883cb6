#pragma once
// LC low-pass pi section whose series inductor is bridged by a capacitor.
#include "common/forms.h"
#include "common/calc/verdict.h"

class QLabel;
class QLineEdit;

// The series inductor in microhenry, the capacitor bridging it and the two
// equal shunt capacitors in picofarad (rounded to one decimal).
struct BridgedLowPass {
    Verdict check = Verdict::Computed;
    double microhenries = 0, bridge = 0, shunt = 0;
};

// Impedance in ohms and cut-off frequency in MHz.
BridgedLowPass bridgedLowPass(double ohms, double megahertz);

class frmpassabasso2 : public Form {
  public:
    explicit frmpassabasso2(State &);
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();
    void cmdstampa_Click();

  private:
    QLineEdit *txtimpedenza, *txtf;
    QLabel *lblzin, *lblzout, *lbll, *lblc1, *lblc2a, *lblc2b;
};
