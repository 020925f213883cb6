#pragma once
// Arm length of a half-wave dipole (and of the same dipole as an inverted V),
// and the length of a wire that is a number of half waves long.
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QLabel;
class QLineEdit;

struct DipoleArm {
    bool shown = false; // a frequency of 0 or less hides the results
    double armM = 0;    // a quarter wave, 71.3 / f
    float invertedVeeM = 0;
};

// The frequency is held in single precision, as the window keeps it.
DipoleArm dipoleArm(float mhz);

class frmdipoli : public Form {
  public:
    struct State {
        float f = 0;
        double braccio = 0; // the arm length in metres
    };
    explicit frmdipoli(State &state);

    void txtfrequenza_Change();

  private:
    // What the window shows for an empty or unusable frequency.
    void hideResults();
    State &st;
    QLineEdit *txtfrequenza;
    QLabel *lblbraccio, *lbllunghezza, *lbllunghezzavert;
};

struct HarmonicLength {
    Verdict verdict = Verdict::Computed;
    double metres = 0;
};

// Raises ArithmeticFault when so few half waves leave no length at all
// (below 0.05 of one).
HarmonicLength harmonicLength(double mhz, double halfWaves);

class frmlungharmonica : public Form {
  public:
    struct State {
        double f = 0, n = 0, lunghezza = 0;
    };
    explicit frmlungharmonica(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtf, *txtn;
    QLabel *lbllunghezza;
};

void registerHalfWaveDipoleWindows(FormRegistry &registry);
