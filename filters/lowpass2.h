#pragma once
// LC low-pass pi section whose series inductor is bridged by a capacitor.
#include "common/forms.h"

class QLineEdit;

class frmpassabasso2 : public Form {
  public:
    explicit frmpassabasso2(State &);
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();
    void cmdstampa_Click();

  private:
    QLineEdit *txtimpedenza, *txtf;
};
