#pragma once
// Power levels: dBW, dBm and watts with the voltages they develop; dB
// microvolt; a power in one of seven units across an impedance.
#include "common/controls.h"
#include "common/forms.h"
#include "common/verdict.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;

// --- dBW, dBm and watts ---

// One conversion of the power-level converter, as the texts of its results.
// MissingData: watts of 0 or below; OutOfRange: a level outside the mode's
// bounds; TooLarge: more than 100000 watts. The window shows nothing for them.
struct PowerLevel {
    Verdict verdict = Verdict::Computed;
    QString header1{}, value1{}; // header1 empty: the header stays as the mode set it
    QString header2{}, value2{};
    QString header50{}, volts50{}, header75{}, volts75{};
    QString dbuv{}; // level in dB microvolt on 50 ohm, mode 1 only
};
// Mode 0: x in dBW; mode 1: x in dBm; mode 2: x in watts.
PowerLevel convertPowerLevel(int mode, double x);

class frmdBW : public Form {
  public:
    explicit frmdBW(State &state);

    void Option1_Click(int index);
    void txtinput_Change();

  private:
    void emptyResults(); // for a value the window cannot use

    int mode = 0; // the design's choice until an option is clicked
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput;
    QGroupBox *Frameoutput;
    QLabel *lblinput, *lblnota, *lbloutput1, *lblout1, *lbloutput2, *lblout2, *lblout50, *lblvolt50,
        *lblout75, *lblvolt75, *lbloutdbuv, *lbldbuv;
};

// --- dB microvolt ---

struct MicrovoltLevel {
    Verdict verdict = Verdict::Computed;
    float value = 0; // dB microvolt or microvolt, rounded as shown
};
// Microvolts into dB microvolt: zero (an empty field) is taken as 1
// microvolt; a negative voltage is MissingData.
MicrovoltLevel decibelMicrovolts(double microvolts);
// dB microvolt (0 to 120) into microvolts: OutOfRange below 0, TooLarge above 120.
MicrovoltLevel microvoltsOfDecibels(double dbuv);

class frmdBmicrovolt : public Form {
  public:
    struct State {
        double input = 0;
        float result = 0;
    };
    explicit frmdBmicrovolt(State &state);

    void Option1_Click(int index);
    void txtin_Change();

  private:
    void emptyResult(); // for a value the window cannot use

    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtin;
    QLabel *lblinput, *lbloutput, *lblout;
};

// --- Power, impedance, voltage and dBm ---

struct PowerAcrossImpedance {
    Verdict verdict = Verdict::Computed; // MissingData: power or impedance 0 or below
    QString volts{};                     // with its unit text
    double dbm = 0;                      // rounded to one decimal, as shown
};
// `unit` is the option index, 1 (watt) to 7 (femtowatt).
PowerAcrossImpedance powerAcrossImpedance(int unit, double power, double ohms);

class frmvoltwatt : public Form {
  public:
    struct State {
        int unit = 1;
    };
    explicit frmvoltwatt(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    void txtinput_Change() { clearResults(); }
    void txtohm_Change() { clearResults(); }

  private:
    void clearResults();

    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput, *txtohm;
    QLabel *lblinput, *lbloutput, *lbldbm;
};
