#pragma once
// Radio-frequency impedance transformer wound on a ferrite rod.
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QLabel;
class QLineEdit;

struct FerriteTransformer {
    // MissingData for a value missing or negative; OutOfRange for a frequency
    // below 0.1 MHz; Silent for exactly 0.1 MHz, or 3 MHz and above, where the
    // window has nothing to say.
    Verdict verdict = Verdict::Computed;
    double inductance = 0; // of the input winding, microhenry
    double ratio = 0;      // turns ratio, input over output
    // Whole turns for the two assumed inductance factors, 100 and 250
    // microhenry per 100 turns.
    double input100 = 0, input250 = 0, output100 = 0, output250 = 0;
};

// Working frequency in MHz, input and output impedance in ohms.
FerriteTransformer ferriteRodTransformer(double mhz, double inputOhms, double outputOhms);

class frmtrasferroxcube : public Form {
  public:
    struct State {
        double f = 0, zi = 0, zo = 0, inductance = 0, ratio = 0;
        double input100 = 0, input250 = 0, output100 = 0, output250 = 0;
    };
    explicit frmtrasferroxcube(State &state);

    void cmdcalcola_Click();
    void txtf_Change() { clearResults(); }
    void txtimpinput_Change() { clearResults(); }
    void txtimpoutput_Change() { clearResults(); }

    static const QString frequencyMessage;

  private:
    // The winding advice stays on screen once shown.
    void clearResults();

    State &st;
    QLineEdit *txtf, *txtimpinput, *txtimpoutput;
    QLabel *lblspire1, *lblspire2, *lblh;
};
