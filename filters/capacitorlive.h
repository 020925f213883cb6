#pragma once
// Two rules of thumb for HF transmitting circuits that follow each keystroke:
// a good L/C proportion for a frequency, and the least working voltage of the
// capacitors of a filter for a power.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmdimcirclc : public Form {
  public:
    struct State {
        double f = 0;
        double c = 0; // picofarad
        double l = 0; // microhenry, rounded
    };
    explicit frmdimcirclc(State &state);

    void txtfrequenza_Change();

  private:
    void clearResults();

    State &st;
    QLineEdit *txtfrequenza;
    QLabel *lblcapacita, *lblinduttanza;
};

class frmtensmincond : public Form {
  public:
    struct State {
        double p = 0;
        double v = 0; // before rounding down
    };
    explicit frmtensmincond(State &state);

    void txtpotenza_Change();

  private:
    void clearResults();

    State &st;
    QLineEdit *txtpotenza;
    QLabel *lbltensione;
};
