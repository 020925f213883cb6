#pragma once
// Bias resistors of a common-emitter stage without an emitter bypass
// capacitor, with the operating point they give.
#include "common/forms.h"
#include "common/verdict.h"

#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;

struct CommonEmitterBias {
    // MissingData: an input 0 or negative; NoSolution: a resistor rounds to
    // 0 ohm, or R4 passes 32767 ohm.
    Verdict verdict = Verdict::Computed;
    bool excessiveGain = false;
    // Resistors as shown, through their masks (R1's mask ends in a blank).
    QString r1, r2, r3;
    int16_t r4 = 0;
    float collectorAmps = 0, collectorMilliamps = 0;
    double acrossR3 = 0, emitterVolts = 0, baseVolts = 0;
    double baseMilliamps = 0;
    float dividerMilliamps = 0;
    double largestInputVolts = 0;
    QString inputImpedance;
};

// Supply in volts, load in ohms, the wanted gain and the transistor's beta.
CommonEmitterBias commonEmitterBias(double vcc, double loadOhms, double gain, double beta);

class frmpolarizztransistor : public Form {
  public:
    explicit frmpolarizztransistor(State &);

    void cmdcalcola_Click();
    void cmdesci_Click() { close(); }

  private:
    QLineEdit *txtVcc, *txtZC, *txtguadagno, *txtbeta;
    QLabel *lblR1, *lblR2, *lblR3, *lblR4, *lblIc, *lblVc, *lblVe, *lblVb, *lblIb, *lblIp, *lblVbase, *lblZi,
        *lblstabilita, *Label6, *Label7, *Label8;
};
