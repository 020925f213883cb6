#pragma once
// The smoothing capacitor after a bridge rectifier, from the wanted ripple.
#include "common/forms.h"
#include "filters/capacitorshared.h"

#include <QString>

class QLabel;
class QLineEdit;

struct ReservoirCapacitor {
    Verdict verdict = Verdict::Computed;
    QString rms, peak, peakToPeak; // the ripple volts as shown, three decimals
    double microfarads = 0;        // rounded to a whole number
};

// Ripple in percent of the DC voltage, DC voltage in volts, load current in
// amperes; the ripple frequency is 100 Hz and the square root of two is
// taken as 1.4. Each figure goes on from the rounded one before it. Any
// input 0 is missing data; a negative one ends silently, however many are
// negative. Raises ArithmeticFault when the peak-to-peak ripple shows as zero.
ReservoirCapacitor reservoirCapacitor(double percent, double volts, double amperes);

class frmripple : public Form {
  public:
    struct State {
        double percentuale = 0, volt = 0, corrente = 0;
        QString veff, vp, vpp;
        double capacita = 0; // microfarad
    };
    explicit frmripple(State &state);

    void Form_Load() override;
    void cmdcalcola_Click();
    void cmdesci_Click() { close(); }

  private:
    State &st;
    QLineEdit *txtpercentuale, *txtvolt, *txtcorrente;
    QLabel *lblVeff, *lblVp, *lblVpp, *lblelettrolitico, *lblV, *lblC;
};
