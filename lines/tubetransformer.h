#pragma once
// The quarter-wave transformer of two concentric tubes, for VHF and UHF,
// between an antenna and a 50-ohm line.
#include "common/forms.h"

class QLabel;
class QLineEdit;

// Step 1: the impedance the transformer needs, sqrt(50 x Za).
// Step 2: the impedance two tubes give, 138 log10(d1 / d2), and the length
// in centimetres, 7490 / f rounded through one decimal.
double tubeRequiredOhms(double antennaOhms);
double tubeObtainedOhms(double outerTubeInsideMm, double innerTubeOutsideMm);
double tubeLengthCm(double frequencyMHz);

class frmtrasformatubi : public Form {
  public:
    // What the last step 1 read: step 2 works with these, not with the fields.
    struct State {
        double za = 0, f = 0;
    };
    explicit frmtrasformatubi(State &state);

    void cmdcalcola_Click();
    void cmdcalcola1_Click();

  private:
    State &st;
    QLineEdit *txtzant, *txtfrequenza, *txtd1, *txtd2;
    QLabel *lblimprichiesta, *lblimpottenuta, *lbllunghezza, *lbld1, *lbld2, *lbllung;
};
