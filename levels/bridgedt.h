#pragma once
// The bridged-T attenuator between equal impedances.
#include "common/forms.h"
#include "levels/calc/bridgedt.h"

class QLabel;
class QLineEdit;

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
