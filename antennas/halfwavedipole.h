#pragma once
// Arm length of a half-wave dipole (and of the same dipole as an inverted V),
// and the length of a wire that is a number of half waves long.
#include "common/forms.h"

class QLineEdit;

class frmdipoli : public Form {
  public:
    explicit frmdipoli(State &);

    void txtfrequenza_Change();

  private:
    QLineEdit *txtfrequenza;
};

class frmlungharmonica : public Form {
  public:
    explicit frmlungharmonica(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtf, *txtn;
};

void registerHalfWaveDipoleWindows(FormRegistry &registry);
