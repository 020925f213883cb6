#pragma once
// A capacitor and an inductor with its loss resistance, driven by a
// generator at one frequency: in parallel or in series. Reactances,
// impedance, phase, resonance and, for an applied power, the voltages and
// currents.
#include "common/forms.h"
#include "filters/calc/lossylc.h"

class QLineEdit;

// What both windows share: layout, inputs, drawing labels and result lines.
class LossyLcWindow : public Form {
  public:
    explicit LossyLcWindow(bool parallel);

    virtual void cmdcalcola_Click() = 0;
    void cmdchiamabobine_Click();

  protected:
    // The five inputs as typed.
    LossyLcInputs typed() const;
    // False, after the message where there is one, when the inputs are refused.
    bool accepted(Verdict verdict);

    QLineEdit *txtf, *txtl, *txtc, *txtr, *txtw;
};

class frmimpcapparallelo : public LossyLcWindow {
  public:
    explicit frmimpcapparallelo(State &) : LossyLcWindow(true) {}
    void cmdcalcola_Click() override;
};

class frmimpcapserie : public LossyLcWindow {
  public:
    explicit frmimpcapserie(State &) : LossyLcWindow(false) {}
    void cmdcalcola_Click() override;
};
