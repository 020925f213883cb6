#pragma once
// A home-made parallel-plate capacitor: plate area, spacing and dielectric
// give the capacitance.
#include "common/controls.h"
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmcostruzionecondensatori : public Form {
  public:
    struct State {
        double superficie = 0, distanza = 0; // cm2 and cm, as last read
        double er = 0;                       // of the last dielectric chosen
        float capacita = 0;                  // pF
    };
    explicit frmcostruzionecondensatori(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtsuperficie, *txtdistanza;
    QLabel *lblcapacita;
};
