#pragma once
// Bias resistors of a common-emitter stage without an emitter bypass
// capacitor, with the operating point they give.
#include "common/forms.h"

class QLineEdit;

class frmpolarizztransistor : public Form {
  public:
    explicit frmpolarizztransistor(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtVcc, *txtZC, *txtguadagno, *txtbeta;
};
