#pragma once
// Bias resistors of a common-emitter stage without an emitter bypass
// capacitor, with the operating point they give.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmpolarizztransistor : public Form {
  public:
    explicit frmpolarizztransistor(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtVcc, *txtZC, *txtguadagno, *txtbeta;
    QLabel *lblR1, *lblR2, *lblR3, *lblR4, *lblIc, *lblVc, *lblVe, *lblVb, *lblIb, *lblIp, *lblVbase, *lblZi,
        *lblstabilita, *Label6, *Label7, *Label8;
};
