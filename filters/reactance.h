#pragma once
// Reactance of an inductor or of a capacitor at one frequency.
#include "common/controls.h"
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmreattanza : public Form {
  public:
    explicit frmreattanza(State &);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput[2];
    QLabel *lblinput[3], *lblfantasma;
};
