#pragma once
// Two resistors in series and in parallel, beside a colour-code chart.
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QLabel;
class QLineEdit;

struct ResistorPairResult {
    Verdict verdict = Verdict::Computed; // MissingData: a value of 0 or below
    double series = 0, parallel = 0;     // ohms
};
ResistorPairResult seriesAndParallel(double r1, double r2);

// A resistance in ohms as the window shows it: ohms below 1001, kilohms
// below 1000001, megohms above, each with its count of decimals.
enum class ResistanceUnit { Ohm, KiloOhm, MegaOhm };
struct ScaledResistance {
    double value;
    int decimals;
    ResistanceUnit unit;
};
ScaledResistance scaleResistance(double ohms);

class frmresistenze : public Form {
  public:
    struct State {
        double r1 = 0, r2 = 0;
        double series = 0, parallel = 0; // as last scaled for display
    };
    explicit frmresistenze(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtR1, *txtR2;
    QLabel *lblserie, *lblparallelo;
};
