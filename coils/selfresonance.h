#pragma once
// Self-capacitance (Medhurst) and self-resonance of a single-layer air coil.
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;

struct SelfResonance {
    // MissingData for a value missing or negative; OutOfRange for a length
    // over diameter beyond 0.1 .. 50.
    Verdict verdict = Verdict::Computed;
    double inductance = 0;  // microhenry, rounded to the two decimals shown
    double wireCm = 0;      // conductor length, whole centimetres rounded down
    double medhurst = 0;    // Medhurst's factor K
    double capacitance = 0; // picofarad, rounded to two decimals
    double frequency = 0;   // megahertz
};

// Turns, inner diameter and winding length in millimetres. The inductance and
// the conductor length are filled in for OutOfRange as well, since they come
// before that check. An inductance or a capacitance that shows as 0,00 gives
// no frequency: ArithmeticFault.
SelfResonance selfResonance(double turns, double diameterMm, double lengthMm);

class frmautorisonanza : public Form {
  public:
    struct State {
        double d = 0, l = 0, n = 0;
        QString inductance;   // as shown
        double frequency = 0; // MHz, shown with six decimals
        double k = 0, cp = 0;
    };
    explicit frmautorisonanza(State &state);

    void cmdcalcola_Click();
    void cmdchiamaawg_Click();
    void txtnr_Change() { clearResults(); }
    void txtdiametro_Change() { clearResults(); }
    void txtlunghezza_Change() { clearResults(); }

    static const QString badRatioMessage;

  private:
    // An edit hides the results and puts the drawing's design labels back.
    void clearResults();

    State &st;
    QLineEdit *txtnr, *txtdiametro, *txtlunghezza;
    QGroupBox *Frame1;
    QLabel *lblcp, *lblinduttanza, *lblf, *lbllunghezzafilo, *lbld, *lbll;
};
