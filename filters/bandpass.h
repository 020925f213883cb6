#pragma once
// Three-pole constant-k LC band-pass filter, drawn as a pi and a T form.
#include "common/forms.h"
#include "filters/lcrkit.h"

class QGroupBox;
class QLabel;
class QLineEdit;

// Impedance in ohms, lower and upper cut-off frequency in MHz: the captions
// of the drawing labels, of the result frame and of the Q warning.
LabelTexts threePoleBandPass(double ohms, double lowerMegahertz, double upperMegahertz);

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
    void cmdchiudi_Click() { close(); }

  private:
    State &st;
    QLineEdit *txtimpedenza, *txtf1, *txtf2;
    QGroupBox *Frame1;
};
