#pragma once
// Flat (pancake) spiral air coil.
#include "common/forms.h"

class QLineEdit;

class frminduttanzaspirale : public Form {
  public:
    explicit frminduttanzaspirale(State &state);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtnr, *txtr1, *txtr2;
};
