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
    void Option1_Click(int index);
    void cmdcalcola_Click();

  protected:
    explicit TimeConstantWindow(const TimeConstantTexts &texts);

  private:
    const TimeConstantTexts &tx;
    OptionArray Option1{QStringLiteral("Option1")};
    QLabel *lblinput[3];
    QLabel *lblumisura[3];
    QLineEdit *txtinput1, *txtinput2;
};

class frmcostantetemporc : public TimeConstantWindow {
  public:
    explicit frmcostantetemporc(State &);
};

class frmcostantetemporl : public TimeConstantWindow {
  public:
    explicit frmcostantetemporl(State &);
};

// --- Charging voltage ---

class frmesempiocostempo : public Form {
  public:
    explicit frmesempiocostempo(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtcapacita, *txtohm, *txtsecondi, *txttensalim;
};
