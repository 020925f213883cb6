#pragma once
// Resistive T and pi attenuators that also match an input impedance to an
// equal or lower output impedance, unbalanced and balanced.
#include "common/forms.h"

class QLineEdit;

class TPiPadWindow : public Form {
  public:
    explicit TPiPadWindow(bool balanced);

    void cmdcalcola_Click();

  private:
    bool balanced;
    QLineEdit *txtZI, *txtZO, *txtLD;
};

class frmretiaTePgreco : public TPiPadWindow {
  public:
    explicit frmretiaTePgreco(State &) : TPiPadWindow(false) {}
};

class frmretiaTePgrecobilanciate : public TPiPadWindow {
  public:
    explicit frmretiaTePgrecobilanciate(State &) : TPiPadWindow(true) {}
};
