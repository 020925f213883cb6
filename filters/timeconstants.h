#pragma once
// Time constants: the twin solvers for a resistor with a capacitor or with an
// inductor (any two of the three quantities give the third), and the voltage
// that a capacitor reaches while it charges through a resistor.
#include "common/controls.h"
#include "common/forms.h"
#include "filters/capacitorshared.h"

class QLabel;
class QLineEdit;

// --- RC and RL solvers ---

struct TimeConstantResult {
    Verdict verdict = Verdict::Computed;
    double value = 0;
    int decimals = 4; // shown with this count of fixed decimals
};

// The quantity sought, from the two others, in the order the windows offer them.
enum class TimeConstantSought { Time, Element, Resistance };

// Time: resistance (megohm) and capacitance (microfarad) give the time in
// seconds; Element: time and resistance give the capacitance; Resistance: time
// and capacitance give the resistance. Either input 0 is missing data; a
// negative one ends silently, however many are negative.
TimeConstantResult rcTimeConstant(TimeConstantSought sought, double first, double second);
// Time: resistance (ohm) and inductance (microhenry) give the time in
// microseconds; Element: time and resistance give the inductance (six
// decimals); Resistance: time and inductance give the resistance.
TimeConstantResult rlTimeConstant(TimeConstantSought sought, double first, double second);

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

struct ChargingVoltage {
    Verdict verdict = Verdict::Computed;
    double exponent = 0; // -t / (R C)
    double volts = 0;
};

// Capacitance in microfarad, resistance in ohm, time in microseconds, supply
// in volts; e is taken as 2.71. Any of them 0 is missing data; a negative one
// ends silently, however many are negative.
ChargingVoltage chargingVoltage(double microfarads, double ohms, double microseconds, double supplyVolts);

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
