#pragma once
// Three-pole constant-k LC band-pass filter, drawn as a pi and a T form.
#include "common/forms.h"
#include "common/calc/verdict.h"

class QGroupBox;
class QLabel;
class QLineEdit;

// The pi form's elements in microhenry and picofarad, and the T form's split
// from them as the window shows them (L1 and C2 to one decimal, L2 to three).
struct ThreePoleBandPass {
    Verdict check = Verdict::Computed;
    double centre = 0, bandwidth = 0, q = 0; // MHz, MHz and the theoretical Q
    bool excessiveQ = false;                 // above 10 the band is too narrow for the frequency
    double l1 = 0, c1 = 0, l2 = 0, c2 = 0;
    double l1Half = 0, c1Double = 0, l2Double = 0, c2Half = 0;
};

// Impedance in ohms, lower and upper cut-off frequency in MHz.
ThreePoleBandPass threePoleBandPass(double ohms, double lowerMegahertz, double upperMegahertz);

class frmpassabandakcostante : public Form {
  public:
    struct State {
        double z = 0, f1 = 0, f2 = 0, fc = 0, bw = 0;
        double q = 0;
    };
    explicit frmpassabandakcostante(State &state);

    void cmdcalcola_Click();
    void cmdchiamabobine_Click();
    void Command1_Click();

  private:
    State &st;
    QLineEdit *txtimpedenza, *txtf1, *txtf2;
    QGroupBox *Frame1;
};
