#pragma once
// A divider of two resistors across a supply: the partial voltages and the current.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

class frmpartitori : public Form {
  public:
    struct State {
        double v = 0, r1 = 0;
        float r2 = 0;
        double total = 0;
        float current = 0;
        double v1 = 0;
        float v2 = 0;
    };
    explicit frmpartitori(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtV, *txtR1, *txtR2;
    QLabel *lblV, *lblV1, *lblV2, *lblcorrente;
};
