#pragma once
// Minimum-loss resistive L pads from a higher to a lower impedance,
// unbalanced and balanced.
#include "common/forms.h"

class QLabel;
class QLineEdit;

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
