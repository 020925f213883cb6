#pragma once
// Two capacitors in picofarad: their series and parallel totals, and the
// capacitor to put in series with one of them to bring it down to a wanted value.
#include "common/forms.h"

class QLineEdit;

class frmcondensatori : public Form {
  public:
    explicit frmcondensatori(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtc1, *txtc2;
};

class frmriduzcondensatori : public Form {
  public:
    explicit frmriduzcondensatori(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtc1, *txtc2;
};
