#pragma once
// Minimum-loss resistive L pads from a higher to a lower impedance,
// unbalanced and balanced.
#include "common/forms.h"

class QLineEdit;

class LPadWindow : public Form {
  public:
    explicit LPadWindow(bool balanced);

    void cmdcalcola_Click();

  private:
    bool balanced;
    QLineEdit *txtRH, *txtRL;
};

class frmretiadL : public LPadWindow {
  public:
    explicit frmretiadL(State &) : LPadWindow(false) {}
};

class frmretiadLbilanciata : public LPadWindow {
  public:
    explicit frmretiadLbilanciata(State &) : LPadWindow(true) {}
};
