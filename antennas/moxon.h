#pragma once
// The Moxon rectangle: a two-element beam with its elements' tails bent
// towards each other, from fitted formulas in the conductor's diameter.
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QLabel;
class QLineEdit;

struct Moxon {
    Verdict verdict = Verdict::Computed;      // TooSmall, TooLarge: the conductor outside the fitted range
    double x = 0;                             // common logarithm of the diameter in wavelengths
    double a = 0, b = 0, c = 0, d = 0, e = 0; // metres
};

// MHz and conductor diameter in mm. A 0 is missing data, a negative value
// ends Silent.
Moxon moxon(double mhz, double diameterMm);

class frmantennamoxon : public Form {
  public:
    struct State {
        double frequenza = 0, diametro = 0, x = 0;
        double a = 0, b = 0, c = 0, d = 0; // metres
        double e = 0;                      // metres, rounded to four decimals through text
    };
    explicit frmantennamoxon(State &state);

    void cmdcalcola_Click();
    void txtfrequenza_Change() { clearResults(); }
    void txtdiametro_Change() { clearResults(); }

  private:
    void clearResults();

    State &st;
    QLineEdit *txtfrequenza, *txtdiametro;
    QLabel *lbla, *lblb, *lblc, *lbld, *lble;
};
