#pragma once
// The internal resistance of a signal generator from two readings of its
// output, without load and across a known load.
#include "common/forms.h"

class QLineEdit;

class frmresgeneratore : public Form {
  public:
    explicit frmresgeneratore(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtv1, *txtv2, *txtrcarico;
};
