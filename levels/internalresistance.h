#pragma once
// The internal resistance of a signal generator from two readings of its
// output, without load and across a known load.
#include "common/controls.h"
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmresgeneratore : public Form {
  public:
    struct State {
        double v1 = 0, v2 = 0, load = 0, rg = 0;
    };
    explicit frmresgeneratore(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtv1, *txtv2, *txtrcarico;
    QLabel *lblrgeneratore;
};
