#pragma once
// A divider of two resistors across a supply: the partial voltages and the current.
#include "common/forms.h"

class QLineEdit;

class frmpartitori : public Form {
  public:
    explicit frmpartitori(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtV, *txtR1, *txtR2;
};
