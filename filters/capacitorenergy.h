#pragma once
// The energy stored in a charged capacitor, with a warning from 3 joule up.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmenergiapotenziale : public Form {
  public:
    struct State {
        double v = 0, c = 0, energia = 0;
    };
    explicit frmenergiapotenziale(State &state);

    void cmdcalcola_Click();
    void txttensione_Change() { clearResult(); }
    void txtcapacita_Change() { clearResult(); }

  private:
    void clearResult();

    State &st;
    QLineEdit *txttensione, *txtcapacita;
    QLabel *lbloutput, *lblavviso;
};
