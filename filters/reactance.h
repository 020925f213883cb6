#pragma once
// Reactance of an inductor or of a capacitor at one frequency.
#include "common/controls.h"
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmreattanza : public Form {
  public:
    struct State {
        double frequenza = 0, elemento = 0;
    };
    explicit frmreattanza(State &state);

    void Option1_Click(int index);
    void txtinput_Change(int) { lblinput[3]->setText(QString()); }
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput[2];
    QLabel *lblinput[4], *lblfantasma;
};
