#pragma once
// Resistive T and pi attenuators that also match an input impedance to an
// equal or lower output impedance, unbalanced and balanced.
#include "common/forms.h"
#include "levels/calc/tpipads.h"

class QLabel;
class QLineEdit;

class TPiPadWindow : public Form {
  public:
    struct State {
        double zi = 0, zo = 0, lossDb = 0;
        TPiPad last;
    };
    TPiPadWindow(State &state, bool balanced);

    void cmdcalcola_Click();

  private:
    State &st;
    bool balanced;
    QLineEdit *txtZI, *txtZO, *txtLD;
    QLabel *lblR1T, *lblR2T, *lblR3T, *lblR1P, *lblR2P, *lblR3P, *lblperdita;
    QLabel *lblR1Ta = nullptr, *lblR2Ta = nullptr, *lblR3Pa = nullptr;
};

class frmretiaTePgreco : public TPiPadWindow {
  public:
    explicit frmretiaTePgreco(State &state) : TPiPadWindow(state, false) {}
};

class frmretiaTePgrecobilanciate : public TPiPadWindow {
  public:
    explicit frmretiaTePgrecobilanciate(State &state) : TPiPadWindow(state, true) {}
};
