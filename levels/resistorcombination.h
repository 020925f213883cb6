#pragma once
// Two resistors in series and in parallel, beside a colour-code chart.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

class frmresistenze : public Form {
  public:
    struct State {
        double r1 = 0, r2 = 0;
        double series = 0, parallel = 0; // as last scaled for display
    };
    explicit frmresistenze(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtR1, *txtR2;
    QLabel *lblserie, *lblparallelo;
};
