#pragma once
// A home-made parallel-plate capacitor: plate area, spacing and dielectric
// give the capacitance.
#include "common/controls.h"
#include "common/forms.h"

class QLineEdit;

class frmcostruzionecondensatori : public Form {
  public:
    struct State {
        // The permittivity of the dielectric chosen last, which the compute
        // button reads, also after a reopening.
        double er = 0;
    };
    explicit frmcostruzionecondensatori(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtsuperficie, *txtdistanza;
};
