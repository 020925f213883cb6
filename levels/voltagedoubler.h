#pragma once
// The no-load output of a voltage doubler and the least capacitance of its capacitors.
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QLabel;
class QLineEdit;

struct DoublerResult {
    Verdict verdict = Verdict::Computed; // MissingData: voltage, current or frequency 0 or below
    double volts = 0;                    // DC output without load, rounded to 1 decimal
    double microfarads = 0;              // from the rounded output
};
// AC input in volts RMS, load current in milliamperes, mains frequency in hertz.
DoublerResult voltageDoubler(double acVolts, double milliamps, double hertz);

class frmduplicatori : public Form {
  public:
    struct State {
        double vac = 0, ma = 0, hz = 0;
        double vdc = 0, capacitance = 0; // volts, microfarads
    };
    explicit frmduplicatori(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtvolt, *txtassorbimento, *txtfrequenza;
    QLabel *lblvcc, *lblcap;
};
