#pragma once
// Extending a moving-coil meter n times: the shunt of an ammeter and the
// series resistor of a voltmeter, from the meter's internal resistance.
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QLabel;
class QLineEdit;

// MissingData: a value of 0; Silent: a negative value, nothing happens.
struct MeterResistorResult {
    Verdict verdict = Verdict::Computed;
    float ohms = 0;
};
// Rm in ohms, n the factor of the range.
MeterResistorResult ammeterShunt(double rm, double n);
MeterResistorResult voltmeterMultiplier(double rm, double n);

class frmshunt : public Form {
  public:
    explicit frmshunt(State &);
    void Form_Load() override {}
    void cmdcalcola_Click();

  private:
    QLineEdit *txtRM, *txtnr;
    QLabel *lblRS;
};

class frmvoltmetro : public Form {
  public:
    explicit frmvoltmetro(State &);
    void Form_Load() override { centreOnScreen(); }
    void cdmcalcola_Click();

  private:
    QLineEdit *txtRM, *txtnr;
    QLabel *lbloutput;
};
