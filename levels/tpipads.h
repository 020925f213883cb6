#pragma once
// Resistive T and pi attenuators that also match an input impedance to an
// equal or lower output impedance, unbalanced and balanced.
#include "common/forms.h"
#include "common/calc/verdict.h"

class QLabel;
class QLineEdit;

// MissingData: a value of 0 or below; Inverted: the input impedance below the
// output impedance; TooSmall: less attenuation than the impedance ratio imposes.
struct TPiPad {
    Verdict verdict = Verdict::Computed;
    double minimumLossDb = 0; // rounded to hundredths
    // T: input series arm, output series arm, shunt arm; balanced: series halves.
    double r1T = 0, r2T = 0, r3T = 0;
    // Pi: input shunt arm, output shunt arm, series arm; balanced: series half.
    double r1P = 0, r2P = 0;
    float r3P = 0;
};
// The least loss of a resistive pad between two impedances, in dB.
double minimumPadLoss(double inputOhms, double outputOhms);
TPiPad tPiPad(double inputOhms, double outputOhms, double lossDb, bool balanced);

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
