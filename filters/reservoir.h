#pragma once
// The smoothing capacitor after a bridge rectifier, from the wanted ripple.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmripple : public Form {
  public:
    struct State {
        double percentuale = 0, volt = 0, corrente = 0;
        double veff = 0, vp = 0, vpp = 0;
        double capacita = 0; // microfarad
    };
    explicit frmripple(State &state);

    void Form_Load() override;
    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtpercentuale, *txtvolt, *txtcorrente;
    QLabel *lblVeff, *lblVp, *lblVpp, *lblelettrolitico, *lblV, *lblC;
};
