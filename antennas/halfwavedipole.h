#pragma once
// Arm length of a half-wave dipole (and of the same dipole as an inverted V),
// and the length of a wire that is a number of half waves long.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmdipoli : public Form {
  public:
    explicit frmdipoli(State &);

    void txtfrequenza_Change();

  private:
    // What the window shows for an empty or unusable frequency.
    void hideResults();
    QLineEdit *txtfrequenza;
    QLabel *lblbraccio, *lbllunghezza, *lbllunghezzavert;
};

class frmlungharmonica : public Form {
  public:
    explicit frmlungharmonica(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtf, *txtn;
    QLabel *lbllunghezza;
};

void registerHalfWaveDipoleWindows(FormRegistry &registry);
