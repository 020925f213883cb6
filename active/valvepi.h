#pragma once
// The output stage of a valve transmitter: the anode load impedance for a
// class of operation, and the pi network that matches it to the antenna.
#include "common/controls.h"
#include "common/forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class frmimpanodica : public Form {
  public:
    struct State {
        double k = 0; // the chosen class's factor, read by cmdcalcola_Click
    };
    explicit frmimpanodica(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    void cmdchiamapigreco_Click();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtvolt, *txtamp;
};

class frmadattimppassabasso : public Form {
  public:
    explicit frmadattimppassabasso(State &state);

    void cmdcalcola_Click();
    void cmdchiamaimpanodica_Click();
    void cmdchiamabobine_Click();

  private:
    QLineEdit *txtinput, *txtout, *txtfrequenza, *txtq;
    QGroupBox *Frame1;
};
