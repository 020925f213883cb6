#pragma once
// Two resistors in series and in parallel, beside a colour-code chart.
#include "common/forms.h"

class QLineEdit;

class frmresistenze : public Form {
  public:
    explicit frmresistenze(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtR1, *txtR2;
};
