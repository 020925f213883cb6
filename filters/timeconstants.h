#pragma once
// Time constants: the twin solvers for a resistor with a capacitor or with an
// inductor (any two of the three quantities give the third), and the voltage
// that a capacitor reaches while it charges through a resistor.
#include "common/controls.h"
#include "common/forms.h"

class QLabel;
class QLineEdit;

// The two windows differ only in their texts and their reactive element.
struct TimeConstantTexts;

class TimeConstantWindow : public Form {
  public:
    struct State {
        double a = 0, b = 0; // the two numbers last read
    };

    void Option1_Click(int index);
    void cmdcalcola_Click();

  protected:
    TimeConstantWindow(State &state, const TimeConstantTexts &texts);

  private:
    State &st;
    const TimeConstantTexts &tx;
    OptionArray Option1{QStringLiteral("Option1")};
    QLabel *lblinput[4];
    QLabel *lblumisura[3];
    QLineEdit *txtinput1, *txtinput2;
    QLabel *lblr, *lblElement; // lblc or lbll
};

class frmcostantetemporc : public TimeConstantWindow {
  public:
    explicit frmcostantetemporc(State &state);
};

class frmcostantetemporl : public TimeConstantWindow {
  public:
    explicit frmcostantetemporl(State &state);
};

// --- Charging voltage ---

class frmesempiocostempo : public Form {
  public:
    struct State {
        double c = 0, r = 0, t = 0, e = 0;
        double esponente = 0;
        double tensione = 0; // volts
    };
    explicit frmesempiocostempo(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtcapacita, *txtohm, *txtsecondi, *txttensalim;
    QLabel *lbloutput, *lblr, *lblc, *lblalim;
};
