#pragma once
// Quarter-wave coaxial sections: the matching transformer between an antenna
// and its feed cable, the three worked examples with two equal sections, and
// the two 1:1 coaxial baluns.
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

class QLabel;
class QLineEdit;
class QGroupBox;

// Physical length in metres of a quarter-wave coaxial section, 75 / f times
// the velocity factor, rounded through two decimals as shown.
double quarterWaveLengthM(double frequencyMHz, double velocityFactor);
// Three times that quarter wave as shown, for the three-quarter section.
double threeQuarterWaveLengthM(double frequencyMHz, double velocityFactor);

// --- Matching section ---

struct QuarterWaveMatch {
    // NothingToDo: the antenna already has the cable's impedance.
    Verdict verdict = Verdict::Computed;
    double sectionOhms = 0; // sqrt(Z0 x Za)
    double lengthM = 0;     // rounded through two decimals
};

// Cable impedance Z0 and its velocity factor, antenna impedance Za, frequency in MHz.
// A negative impedance or frequency, one or both, ends silently (Silent).
QuarterWaveMatch quarterWaveMatch(int cableOhms, double velocityFactor, double antennaOhms,
                                  double frequencyMHz);

class frmadattatori : public Form {
  public:
    explicit frmadattatori(State &);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    void txtf_Change();
    void txtimpantenna_Change();
    void cmdchiamacavi_Click();
    void cmdchiamaesempi_Click();

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtf, *txtimpantenna;
    QLabel *lblimpadattatore, *lbllunghezza, *lblimpantenna, *lbllung, *lblimplinea;
};

// --- Worked examples: two equal sections in parallel, in series, crossed ---

// The antenna impedance that each example matches to a 52-ohm feed, in whole
// ohms rounded down: sections of impedance Zc in parallel, in series, crossed.
struct ExampleImpedances {
    double parallel, series, crossed;
};
ExampleImpedances quarterWaveExampleImpedances(float sectionOhms);

class frmesempiadattatori : public Form {
  public:
    struct State {
        float zc = 52;
        double vf = 0.66;
    };
    explicit frmesempiadattatori(State &state);

    void Option1_Click(int index);
    void txtfrequenza_Change();
    void cmdchiamacavi_Click();

  private:
    void hideResults();

    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtfrequenza;
    QGroupBox *Frame2;
    QLabel *lblzant[3], *lbllunghezza[3];
};

// --- Coaxial baluns, 1:1 ---

class CoaxBalun : public Form {
  public:
    struct State {
        double vf = 0.66;
    };
    CoaxBalun(State &state, bool threeQuarter);

    void Option1_Click(int index);
    void txtfrequenza_Change();
    void cmdchiamacavi_Click();

  private:
    void hideLengths();

    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtfrequenza;
    QLabel *lbllunghezza, *lbllunghezza1 = nullptr;
};

class frmbaluncoax1quarto : public CoaxBalun {
  public:
    explicit frmbaluncoax1quarto(State &state) : CoaxBalun(state, false) {}
};
class frmbaluncoax3quarti : public CoaxBalun {
  public:
    explicit frmbaluncoax3quarti(State &state) : CoaxBalun(state, true) {}
};
