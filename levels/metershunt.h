#pragma once
// Extending a moving-coil meter n times: the shunt of an ammeter and the
// series resistor of a voltmeter, from the meter's internal resistance.
#include "common/forms.h"

class QLineEdit;

class frmshunt : public Form {
  public:
    explicit frmshunt(State &);
    void Form_Load() override {}
    void cmdcalcola_Click();

  private:
    QLineEdit *txtRM, *txtnr;
};

class frmvoltmetro : public Form {
  public:
    explicit frmvoltmetro(State &);
    void Form_Load() override { centreOnScreen(); }
    void cdmcalcola_Click();

  private:
    QLineEdit *txtRM, *txtnr;
};
