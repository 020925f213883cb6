#pragma once
// Microwave dishes: gain and beam width, focal distance, and the can feed.
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QLabel;
class QLineEdit;

// --- Gain and beam width ---

struct DishGain {
    Verdict verdict = Verdict::Computed; // TooSmall: a frequency below 1000 MHz
    double gainDb = 0;                   // shown with two decimals
    double beamDegrees = 0;              // shown with one decimal
};

// Frequency in MHz (1000 and up), diameter in metres.
DishGain dishGain(double mhz, double diameterM);

class frmparaboliche : public Form {
  public:
    struct State {
        double f = 0, d = 0;
        double guadagno = 0, gradi = 0; // dB, degrees
    };
    explicit frmparaboliche(State &state);

    void cmdcalcola_Click();
    void txtfrequenza_Change() { clearResults(); }
    void txtdiametro_Change() { clearResults(); }

  private:
    void clearResults();
    State &st;
    QLineEdit *txtfrequenza, *txtdiametro;
    QLabel *lblguadagno, *lblgradi;
};

// --- Focal distance ---

struct DishFocus {
    Verdict verdict = Verdict::Computed;
    double focusCm = 0; // rounded to one decimal
};

DishFocus dishFocus(double diameterCm, double depthCm);

class frmfuoco : public Form {
  public:
    struct State {
        double d = 0, p = 0, fuoco = 0;
    };
    explicit frmfuoco(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtdiametro, *txtprofondita;
    QLabel *lblfuoco, *lblf;
};

// --- Can feed ---

struct CanFeed {
    Verdict verdict = Verdict::Computed; // TooSmall: below 1000 MHz, an empty field included
    double diameterCm = 0;               // shown with one decimal; the depth is the same
    double probeDistanceCm = 0;          // shown with two decimals
    double probeLengthCm = 0;            // rounded to two decimals
};

CanFeed canFeed(double mhz);

class frmbarattolo : public Form {
  public:
    struct State {
        double f = 0;
        double diametro = 0, distanza = 0, sonda = 0; // cm
    };
    explicit frmbarattolo(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtfrequenza;
    QLabel *lbldiametro, *lblprofondita, *lbls, *lblh;
};

void registerDishWindows(FormRegistry &registry);
