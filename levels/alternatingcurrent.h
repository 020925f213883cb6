#pragma once
// Wavelength, frequency, pulsation and period of an alternating quantity.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

class frmcorralternata : public Form {
  public:
    struct State {
        double x = 0;
        double frequency = 0, wavelength = 0, pulsation = 0; // kHz, metres, radians per second
        double period = 0;
    };
    explicit frmcorralternata(State &state);

    void Option1_Click(int index);
    void txtinput_Change() { clearResults(); }
    void cmdcalcola_Click();

  private:
    void clearResults();

    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLabel *lblselezione, *lbloutput1, *lbloutput2, *lbloutput3;
    QLineEdit *txtinput;
};
