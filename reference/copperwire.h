#pragma once
// Copper wire: length, current and resistance from diameter and weight, and
// the diameter a current needs.
#include "common/forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class frmlunghezzafilo : public Form {
  public:
    explicit frmlunghezzafilo(State &state);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtd, *txtgrammi;
    QGroupBox *Frame1;
};

class frmsezione : public Form {
  public:
    explicit frmsezione(State &state);

    void txtinput_Change();

  private:
    QLineEdit *txtinput;
    QGroupBox *Frame1;
};
