#pragma once
// The bridged-T attenuator between equal impedances.
#include "common/forms.h"
#include "common/calc/verdict.h"

class QLabel;
class QLineEdit;

struct BridgedT {
    Verdict verdict = Verdict::Computed; // MissingData: impedance or attenuation 0 or below
    float k = 0;                         // voltage ratio of the attenuation
    double r1 = 0;                       // each series arm: the line impedance itself
    double r2 = 0;                       // shunt arm
    double r3 = 0;                       // bridging arm
};
BridgedT bridgedT(double ohms, double lossDb);

class frmretiaTponte : public Form {
  public:
    struct State {
        double ohms = 0, lossDb = 0;
        BridgedT last;
    };
    explicit frmretiaTponte(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtR0, *txtattenuazione;
    QLabel *lblR1, *lblR1a, *lblR2, *lblR3;
};
