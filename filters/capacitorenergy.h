#pragma once
// The energy stored in a charged capacitor, with a warning from 3 joule up.
#include "common/forms.h"

class QLineEdit;

class frmenergiapotenziale : public Form {
  public:
    explicit frmenergiapotenziale(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txttensione, *txtcapacita;
};
