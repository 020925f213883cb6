#pragma once
// Loads that bring a short radiator back to resonance: the capacitive top
// hat, the tapped base coil, linear loading and the linear-element trap.
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;

// --- Capacitive top hat ---

struct TopHat {
    Verdict verdict = Verdict::Computed;
    double degrees = 0, impedance = 0, reactance = 0, picofarads = 0, hatCm = 0;
    float radiation = 0;
};

// MHz, mean radiator diameter in cm, radiator length in m. Any input of 0 or
// below is missing data. A radiator so short for its thickness that its
// impedance is not positive raises ArithmeticFault.
TopHat topHat(double mhz, double diameterCm, double lengthM);

class frmcappello : public Form {
  public:
    struct State {
        double H = 0, d = 0, f = 0; // H in cm after a computation
        double gradi = 0, angolo = 0, impedenza = 0, reattanza = 0, capacita = 0, diametro = 0;
        float rr = 0;
    };
    explicit frmcappello(State &state);

    void cmdcalcola_Click();
    void cmdavviso_Click();

  private:
    State &st;
    QLineEdit *txtfrequenza, *txtdiametro, *txtlunghezza;
    QLabel *lblgradi, *lblresradiazione, *lblimpedenza, *lblreattanza, *lblcapacita, *lbldiamcappello, *lblc;
};

// --- Base coil wound as an autotransformer ---

struct TappedBaseCoil {
    Verdict verdict = Verdict::Computed;
    double tapMicrohenries = 0, turns1 = 0; // turns1 rounded through "#,##0.#"
    double degrees = 0, angle = 0, impedance = 0, reactance = 0, coilMicrohenries = 0, turns2 = 0;
};

// MHz, radiator length in m and mean diameter in mm, coil inner diameter and
// the two winding lengths in mm. Any input of 0 or below is missing data; a
// radiator too thick for its length (no positive impedance) raises ArithmeticFault.
TappedBaseCoil tappedBaseCoil(double mhz, double radiatorM, double radiatorDiameterMm, double coilDiameterMm,
                              double length1Mm, double length2Mm);

class frmcaricoauto : public Form {
  public:
    struct State {
        double f = 0, D = 0, H = 0, raggio = 0, l1 = 0, l2 = 0;
        double L1 = 0, gradi = 0, angolo = 0, impedenza = 0, spire1 = 0;
    };
    explicit frmcaricoauto(State &state);

    void cmdcalcola_Click();
    void cmdavvertenza_Click();

  private:
    State &st;
    QLineEdit *txtf, *txtlungantenna, *txtdiamant, *txtdiambobina, *txtlungL1, *txtlungL2;
    QLabel *lblspireL1, *lblspire2, *lblnotaspire;
};

// --- Linear loading ---

struct LinearLoading {
    Verdict verdict = Verdict::Computed;
    double quarter = 0, degrees = 0; // degrees rounded to one decimal through text
    double shortening = 0, shorteningPercent = 0, armPercent = 0, wireM = 0;
    double spacingCm = 0; // whole centimetres, rounded down
};

// MHz and the arm length available in m. Any input of 0 or below is missing
// data; an arm outside 55 to 90 degrees, or as long as the quarter wave, is OutOfRange.
LinearLoading linearLoading(double mhz, double armM);

class frmcaricolineare : public Form {
  public:
    struct State {
        double A = 0, f = 0, quarto = 0, gradi = 0;
        double accorciamento = 0, percentuale = 0, percentualebraccio = 0, carico = 0;
    };
    explicit frmcaricolineare(State &state);

    void cmdcalcola_Click();
    void cmdavviso_Click();
    void txtlunghezzabraccio_Change() { hideResults(); }
    void txtfrequenza_Change() { hideResults(); }

  private:
    void hideResults();

    State &st;
    QLineEdit *txtfrequenza, *txtlunghezzabraccio;
    QLabel *lblplung, *lblaccorciamento, *lblcarico, *lbll, *lbllc, *lbld;
};

// --- Trap of linear elements ---

struct LinearTrap {
    Verdict verdict = Verdict::Computed;
    double wavelength1 = 0, section1 = 0, section2 = 0, trapCm = 0, picofarads = 0; // rounded as shown
};

// The higher and the lower frequency in MHz. Any input of 0 or below is
// missing data; frequencies too close for a trap are OutOfRange.
LinearTrap linearTrap(double higherMhz, double lowerMhz);

class frmtrappolalineare : public Form {
  public:
    struct State {
        double f1 = 0, f2 = 0, lambda1 = 0, capacita = 0;
        double tratto1 = 0, tratto2 = 0, trappola = 0;
    };
    explicit frmtrappolalineare(State &state);

    void cmdcalcola_Click();
    void cmdavviso_Click();
    void txtf1_Change() { hideResults(); }
    void txtf2_Change() { hideResults(); }

  private:
    void hideResults();

    State &st;
    QLineEdit *txtf1, *txtf2;
    QLabel *lbllambda1, *lbllambda2, *lbll, *lblc, *lbla, *lblb, *lblll, *lbls, *lbldistanza;
};
