#pragma once
// The no-load output of a voltage doubler and the least capacitance of its capacitors.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

class frmduplicatori : public Form {
  public:
    struct State {
        double vac = 0, ma = 0, hz = 0;
        double vdc = 0, capacitance = 0; // volts, microfarads
    };
    explicit frmduplicatori(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtvolt, *txtassorbimento, *txtfrequenza;
    QLabel *lblvcc, *lblcap;
};
