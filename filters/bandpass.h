#pragma once
// Three-pole constant-k LC band-pass filter, drawn as a pi and a T form.
#include "common/forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class frmpassabandakcostante : public Form {
  public:
    struct State {
        double z = 0, f1 = 0, f2 = 0, fc = 0, bw = 0;
        double q = 0;
    };
    explicit frmpassabandakcostante(State &state);

    void cmdcalcola_Click();
    void cmdchiamabobine_Click();
    void Command1_Click();

  private:
    State &st;
    QLineEdit *txtimpedenza, *txtf1, *txtf2;
    QGroupBox *Frame1;
};
