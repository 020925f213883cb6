#pragma once
// Effective radiated power after the losses of the coaxial line and its
// connectors, from a built-in attenuation table.
#include "common/controls.h"
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmERP : public Form {
  public:
    struct State {
        double mhz = 0, watts = 0, metres = 0, connectors = 0, gainDb = 0;
        double totalLossDb = 0;
        float radiatedWatts = 0;
    };
    explicit frmERP(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtfrequenza, *txtW, *txtlunghezza, *txtnr, *txtguadagno;
    QLabel *lblerp, *lblpt;
};
