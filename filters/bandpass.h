#pragma once
// Three-pole constant-k LC band-pass filter, drawn as a pi and a T form.
#include "common/forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class frmpassabandakcostante : public Form {
  public:
    explicit frmpassabandakcostante(State &);

    void cmdcalcola_Click();
    void cmdchiamabobine_Click();
    void Command1_Click();

  private:
    QLineEdit *txtimpedenza, *txtf1, *txtf2;
    QGroupBox *Frame1;
    // The values on the pi form, then on the T form; the ends show the impedance.
    QLabel *lblzin, *lblc1, *lbll1, *lblzout, *lblc2a, *lbll2a, *lblc2b;
    QLabel *lblzin2, *lblc1a, *lbll1a, *lblc1b, *lblzout2, *lblc2, *lbll2;
    QLabel *lblfc, *lblbw, *lblq, *lblfattoreq;
};
