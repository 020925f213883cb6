#pragma once
// Power levels: dBW, dBm and watts with the voltages they develop; dB
// microvolt; a power in one of seven units across an impedance.
#include "common/controls.h"
#include "common/forms.h"
#include "levels/calc/powerlevels.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;

// --- dBW, dBm and watts ---

class frmdBW : public Form {
  public:
    explicit frmdBW(State &state);

    void Option1_Click(int index);
    void txtinput_Change();

  private:
    void emptyResults(); // for a value the window cannot use

    PowerInput input = PowerInput::Dbw; // the design's choice until an option is clicked
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput;
    QGroupBox *Frameoutput;
    QLabel *lblinput, *lblnota, *lbloutput1, *lblout1, *lbloutput2, *lblout2, *lblout50, *lblvolt50,
        *lblout75, *lblvolt75, *lbloutdbuv, *lbldbuv;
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
    QLabel *lblinput, *lbloutput, *lblout;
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
    void clearResults();

    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput, *txtohm;
    QLabel *lblinput, *lbloutput, *lbldbm;
};
