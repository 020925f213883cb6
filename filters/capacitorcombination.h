#pragma once
// Two capacitors in picofarad: their series and parallel totals, and the
// capacitor to put in series with one of them to bring it down to a wanted value.
#include "common/forms.h"
#include "filters/calc/capacitorcombination.h"

#include <QString>

class QLabel;
class QLineEdit;

// As the windows write it: one decimal in picofarad, `nanoDecimals` in
// nanofarad, two in microfarad; the number, two blanks and the unit.
QString capacitanceText(const ScaledCapacitance &c, int nanoDecimals);

class frmcondensatori : public Form {
  public:
    explicit frmcondensatori(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtc1, *txtc2;
    QLabel *lblserie, *lblparallelo;
};

class frmriduzcondensatori : public Form {
  public:
    explicit frmriduzcondensatori(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtc1, *txtc2;
    QLabel *lblriduzione;
};
