#pragma once
// The bridged-T attenuator between equal impedances.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmretiaTponte : public Form {
  public:
    explicit frmretiaTponte(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtR0, *txtattenuazione;
    QLabel *lblR1, *lblR1a; // read to tell which field a value too long for its box mends
};
