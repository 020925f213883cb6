#pragma once
// Three-terminal regulators: a fixed 78xx raised above its nominal voltage,
// the adjustable LM317 (and LM337) for one voltage or a range, and the LM317
// as a constant-current source.
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QLabel;
class QLineEdit;

// --- 78xx with a divider on its common terminal ---

struct RaisedRegulator {
    Verdict verdict = Verdict::Computed; // OutOfRange: not above nominal, or above 35 V
    double r1 = 0;                       // whole ohms, shown grouped
    double r2 = 0;                       // whole ohms
    double inputVolts = 0;
};
// `lowCurrent`: 15 mA through R1 and 5 mA from the common terminal, instead
// of 25 mA through both.
RaisedRegulator raisedRegulator(float nominalVolts, double outputVolts, bool lowCurrent);

class RaisedRegulatorWindow : public Form {
  public:
    struct State {
        float vreg = 0; // nominal voltage of the chosen regulator
    };
    RaisedRegulatorWindow(State &state, bool lowCurrent);

    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    State &st;
    const bool m_lowCurrent;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtvu;
    QLabel *lbl78xx, *lblr1, *lblr2, *lblvin, *lblvout, *Label7;
};

class frm78xx : public RaisedRegulatorWindow {
  public:
    explicit frm78xx(State &state) : RaisedRegulatorWindow(state, false) {}
};

class frm78xxbis : public RaisedRegulatorWindow {
  public:
    explicit frm78xxbis(State &state) : RaisedRegulatorWindow(state, true) {}
};

// --- LM317 ---

struct AdjustableRegulator {
    Verdict verdict = Verdict::Computed; // OutOfRange: a voltage outside what the window takes
    double r2 = 0;                       // whole ohms below the 220-ohm R1
    double trimmer = 0;                  // whole ohms, for a range
    double optimalInput = 0, largestInput = 0;
};
AdjustableRegulator lm317(double outputVolts);
AdjustableRegulator lm317Range(double lowestVolts, double highestVolts);

struct CurrentSource {
    Verdict verdict = Verdict::Computed; // OutOfRange: not above 0 or above 1000 mA
    double ohms = 0;                     // shown to one decimal
};
CurrentSource lm317CurrentSource(double milliamps);

class frmlm317 : public Form {
  public:
    explicit frmlm317(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtvu;
    QLabel *lblr1, *lblr2, *lblvin, *lblvout, *lblvmax;
};

class frmlm317variab : public Form {
  public:
    explicit frmlm317variab(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtvumax, *txtvumin;
    QLabel *lblr1, *lblr2, *lbltrimmer, *lblvin, *lblvout, *lblvmax;
};

class frmlm317correntecost : public Form {
  public:
    explicit frmlm317correntecost(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtcorrente;
    QLabel *lblr1, *lblrisultato;
};
