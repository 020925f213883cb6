#pragma once
// Power levels: dBW, dBm and watts with the voltages they develop; dB
// microvolt; a power in one of seven units across an impedance.
#include "common/controls.h"
#include "common/forms.h"
#include "levels/calc/powerlevels.h"

#include <QString>

class QLabel;
class QLineEdit;

// --- dBW, dBm and watts ---

class frmdBW : public Form {
  public:
    explicit frmdBW(State &state);

    void Option1_Click(int index);
    void txtinput_Change();

  private:
    PowerInput input = PowerInput::Dbw; // the design's choice until an option is clicked
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput;
    QLabel *lblinput, *lblnota;
};

// --- dB microvolt ---

class frmdBmicrovolt : public Form {
  public:
    explicit frmdBmicrovolt(State &);

    void Option1_Click(int index);
    void txtin_Change();

  private:
    void emptyResult(); // for a value the window cannot use

    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtin;
    QLabel *lblinput, *lbloutput;
};

// --- Power, impedance, voltage and dBm ---

class frmvoltwatt : public Form {
  public:
    struct State {
        int unit = 1; // the chosen option's PowerRange, read by cmdcalcola_Click
    };
    explicit frmvoltwatt(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput, *txtohm;
    QLabel *lblinput;
};
