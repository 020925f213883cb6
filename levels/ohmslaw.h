#pragma once
// Ohm's law with power: two of volts, amperes, ohms and watts give the other two.
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>
#include <array>

class QLabel;
class QLineEdit;

struct OhmsLawResult {
    Verdict verdict = Verdict::Computed; // MissingData: a value of 0 or below
    double first = 0, second = 0;        // the two unknown quantities, in the order of the case
};

// The six pairs of known quantities, in the order of the window's options.
enum class OhmsLawCase { VoltAmpere, VoltOhm, VoltWatt, AmpereOhm, AmpereWatt, OhmWatt };

// a and b are the two known quantities in the order the case names them.
OhmsLawResult ohmsLaw(OhmsLawCase known, double a, double b);

class frmleggediohm : public Form {
  public:
    struct State {
        double a = 0, b = 0;
    };
    explicit frmleggediohm(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    void txtinput1_Change() { clearResults(); }
    void txtinput2_Change() { clearResults(); }

  private:
    void clearResults();

    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLabel *lblformule;
    std::array<QLabel *, 6> lblinput{};
    QLineEdit *txtinput1, *txtinput2;
};
