#pragma once
// LC low-pass pi section whose series inductor is bridged by a capacitor.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmpassabasso2 : public Form {
  public:
    explicit frmpassabasso2(State &);
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();
    void cmdstampa_Click();

  private:
    QLineEdit *txtimpedenza, *txtf;
    QLabel *lblzin, *lblzout, *lbll, *lblc1, *lblc2a, *lblc2b;
};
