#pragma once
// Wavelength, frequency, pulsation and period of an alternating quantity.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

class frmcorralternata : public Form {
  public:
    explicit frmcorralternata(State &);

    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLabel *lblselezione;
    QLineEdit *txtinput;
};
