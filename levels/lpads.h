#pragma once
// Minimum-loss resistive L pads from a higher to a lower impedance,
// unbalanced and balanced.
#include "common/forms.h"
#include "common/calc/verdict.h"

class QLabel;
class QLineEdit;

// MissingData: an impedance of 0 or below; Inverted: the input impedance not
// above the output impedance.
struct LPad {
    Verdict verdict = Verdict::Computed;
    double r1 = 0;    // series arm; on a balanced pad each of its two halves
    double r2 = 0;    // shunt arm
    float lossDb = 0; // rounded to two decimals, as shown
};
LPad lPad(double inputOhms, double outputOhms, bool balanced);

class LPadWindow : public Form {
  public:
    struct State {
        double zi = 0, zo = 0, r1 = 0, r2 = 0;
        float lossDb = 0;
    };
    LPadWindow(State &state, bool balanced);

    void cmdcalcola_Click();

  private:
    State &st;
    bool balanced;
    QLineEdit *txtRH, *txtRL;
    QLabel *lblR1, *lblR1a = nullptr, *lblR2, *lblperdita;
};

class frmretiadL : public LPadWindow {
  public:
    explicit frmretiadL(State &state) : LPadWindow(state, false) {}
};

class frmretiadLbilanciata : public LPadWindow {
  public:
    explicit frmretiadLbilanciata(State &state) : LPadWindow(state, true) {}
};
