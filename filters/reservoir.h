#pragma once
// The smoothing capacitor after a bridge rectifier, from the wanted ripple.
#include "common/forms.h"

class QLineEdit;

class frmripple : public Form {
  public:
    explicit frmripple(State &);

    void Form_Load() override;
    void cmdcalcola_Click();

  private:
    QLineEdit *txtpercentuale, *txtvolt, *txtcorrente;
};
