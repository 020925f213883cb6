#pragma once
// Resistive T and pi attenuators that also match an input impedance to an
// equal or lower output impedance, unbalanced and balanced.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class TPiPadWindow : public Form {
  public:
    explicit TPiPadWindow(bool balanced);

    void cmdcalcola_Click();

  private:
    bool balanced;
    QLineEdit *txtZI, *txtZO, *txtLD;
    QLabel *lblR1T, *lblR2T, *lblR3T, *lblR1P, *lblR2P, *lblR3P, *lblperdita;
    QLabel *lblR1Ta = nullptr, *lblR2Ta = nullptr, *lblR3Pa = nullptr;
};

class frmretiaTePgreco : public TPiPadWindow {
  public:
    explicit frmretiaTePgreco(State &) : TPiPadWindow(false) {}
};

class frmretiaTePgrecobilanciate : public TPiPadWindow {
  public:
    explicit frmretiaTePgrecobilanciate(State &) : TPiPadWindow(true) {}
};
