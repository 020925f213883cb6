#pragma once
// The capacitance range a variable capacitor needs to tune an LC circuit
// over a frequency band.
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

class frmtuningrange : public Form {
  public:
    struct State {
        double fmin = 0, fmax = 0, l = 0;
        double cmax = 0, cmin = 0;
        double tr = 0;
    };
    explicit frmtuningrange(State &state);

    void cmdcalcola_Click();
    void txtfmin_Change() { clearResults(); }
    void txtfmax_Change() { clearResults(); }
    void txtl_Change() { clearResults(); }

  private:
    void clearResults();

    State &st;
    QLineEdit *txtfmin, *txtfmax, *txtl;
    QLabel *lblout, *lbltr;
};
