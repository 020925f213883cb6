#pragma once
// The quarter-wave transformer of two concentric tubes, for VHF and UHF,
// between an antenna and a 50-ohm line.
#include "common/forms.h"

class QLineEdit;

class frmtrasformatubi : public Form {
  public:
    // What the last step 1 read: step 2 (cmdcalcola1_Click) works with
    // these, not with the fields, also after a reopening.
    struct State {
        double za = 0, f = 0;
    };
    explicit frmtrasformatubi(State &state);

    void cmdcalcola_Click();
    void cmdcalcola1_Click();

  private:
    State &st;
    QLineEdit *txtzant, *txtfrequenza, *txtd1, *txtd2;
};
