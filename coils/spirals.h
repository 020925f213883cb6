#pragma once
// Flat (pancake) spiral air coil.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frminduttanzaspirale : public Form {
  public:
    explicit frminduttanzaspirale(State &state);

    void cmdcalcola_Click();

  private:
    // The outer-radius label keeps the last value until the window closes.
    void clearResults();

    QLineEdit *txtnr, *txtr1, *txtr2;
    QLabel *lblinduttanza, *lblraggioesterno, *lblmedio, *lblspessore;
};
