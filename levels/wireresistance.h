#pragma once
// Resistance of a round wire: per kilometre at direct current or low
// frequency for six metals, and of a straight copper or aluminium wire at
// radio frequency.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLineEdit;

class frmresistenzakm : public Form {
  public:
    struct State {
        double rho = 0; // the chosen metal's resistivity, read by cmdcalcola_Click
    };
    explicit frmresistenzakm(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtdiametro;
};

class frmresistenzarf : public Form {
  public:
    explicit frmresistenzarf(State &);

    void Option1_Click(int) { results().clear(); }
    void cmdcalcola_Click();

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtdiametro, *txtlunghezza, *txtfrequenza;
};
