#pragma once
// The HB9CV two-element phased beam, recomputed at every keystroke.
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

struct Hb9cv {
    double wavelength = 0;
    double reflector = 0, radiator = 0, spacing = 0, feedPoint = 0; // metres
    double phasingPoint = 0; // metres, rounded to two decimals through text
    double capacitorPf = 0;  // whole picofarads, rounded down
};

// The frequency must be above 0.
Hb9cv hb9cv(double mhz);

class frmhb9cv : public Form {
  public:
    struct State {
        double frequenza = 0, lambda = 0, phasingPoint = 0;
        double riflettore = 0, radiatore = 0, distanza = 0, feedpoint = 0, capacita = 0; // metres, pF
    };
    explicit frmhb9cv(State &state);

    void txtfrequenza_Change();
    // What no frequency shows, and every value the window cannot use: the
    // drawing names its parts again and the capacitor is hidden.
    void emptyResults();

  private:
    State &st;
    QLineEdit *txtfrequenza;
    QLabel *lblriflettore, *lblradiatore, *lbldistanza, *lblfeedpoint, *lblphasingpoint, *lblc;
};
