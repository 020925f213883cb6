#pragma once
// Two rules of thumb for HF transmitting circuits that follow each keystroke:
// a good L/C proportion for a frequency, and the least working voltage of the
// capacitors of a filter for a power.
#include "common/forms.h"

#include <QString>
#include <optional>

class QLabel;
class QLineEdit;

struct LcProportion {
    QString capacitance;     // pF as shown, one decimal
    double microhenries = 0; // rounded to one decimal
};

// C = 400 / f pF and the L that resonates with it, from the frequency in MHz.
// Nothing for a frequency of 0 or one whose values overflow.
std::optional<LcProportion> lcProportion(double megahertz);

// 2.828 times the rms voltage of the power on 50 ohm, rounded down to whole
// volts. Nothing for a power of 0 or one too large; a negative power has no
// real root and raises ArithmeticFault, which the window answers with its message.
std::optional<double> minimumWorkingVolts(double watts);

class frmdimcirclc : public Form {
  public:
    struct State {
        double f = 0;
        QString c;    // as shown
        double l = 0; // microhenry, rounded
    };
    explicit frmdimcirclc(State &state);

    void txtfrequenza_Change();
    void cmdesci_Click() { close(); }

  private:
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
    void cmdesci_Click() { close(); }

  private:
    State &st;
    QLineEdit *txtpotenza;
    QLabel *lbltensione;
};
