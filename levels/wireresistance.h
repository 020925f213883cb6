#pragma once
// Resistance of a round wire: per kilometre at direct current or low
// frequency for six metals, and of a straight copper or aluminium wire at
// radio frequency.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

class frmresistenzakm : public Form {
  public:
    struct State {
        double diameter = 0, rho = 0, section = 0, resistance = 0;
    };
    explicit frmresistenzakm(State &state);

    void Option1_Click(int index);
    void txtdiametro_Change();
    void cmdcalcola_Click();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtdiametro;
    QLabel *lblsezione, *lblresistenza;
};

class frmresistenzarf : public Form {
  public:
    struct State {
        double diameter = 0, length = 0, frequency = 0;
        double perMetre = 0;
        double total = 0; // ohms
    };
    explicit frmresistenzarf(State &state);

    void Option1_Click(int) { lblohm->setText(QString()); }
    void cmdcalcola_Click();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtdiametro, *txtlunghezza, *txtfrequenza;
    QLabel *lblohm;
};
