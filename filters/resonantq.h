#pragma once
// An R-L-C circuit at resonance: frequency, series and parallel impedance,
// quality factor and 3 dB bandwidth. Two windows show them: one the
// impedances, the other also the Q and bandwidth of the parallel circuit.
#include "common/forms.h"

class QLabel;
class QLineEdit;
class QWidget;

// The state both windows keep: the inputs and the last results.
struct ResonantQState {
    double r = 0, l = 0, c = 0;
    double frequenza = 0; // MHz
    double reattanza = 0;
    double qserie = 0;
    double lbserie = 0; // kHz
    double zserie = 0, zparallelo = 0;
};

class frmimprisonanza : public Form {
  public:
    using State = ResonantQState;
    explicit frmimprisonanza(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtC, *txtR, *txtL;
    QLabel *lblfrequenza, *lblzserie, *lblqserie, *lbllbserie, *lblzparallelo;
};

class frmfattoreQ : public Form {
  public:
    struct State : ResonantQState {
        double qparallelo = 0, lbparallelo = 0;
    };
    explicit frmfattoreQ(State &state);

    void cmdcalcola_Click();
    void txtC_Change() { Frame1->hide(); }
    void txtl_Change() { Frame1->hide(); }
    void txtr_Change() { Frame1->hide(); }

  private:
    State &st;
    QLineEdit *txtC, *txtR, *txtL;
    QWidget *Frame1;
    QLabel *lblfrequenza, *lblzserie, *lblqserie, *lbllbserie, *lblzparallelo, *lblqparallelo,
        *lbllbparallelo;
};
