#pragma once
// Two-band trapped radiator (a vertical, or one arm of a dipole): with one
// trap component known, or with both chosen for 250 ohm at the higher band.
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QLabel;
class QLineEdit;

// Both windows refuse an empty input with a message and stop silently on a
// negative one; Inverted is a higher frequency below 1.2 times the lower.
// --- Known capacitance or inductance ---

struct KnownComponentTrap {
    Verdict verdict = Verdict::Computed;
    double aM = 0, bM = 0;     // sections A and B, shown with 3 decimals
    double other = 0;          // microhenry or pF, shown with 2 decimals
    double inductiveOhms = 0;  // rounded to one decimal, as shown
    double capacitiveOhms = 0; // shown with one decimal
};

// F1 and F2 in MHz; `known` is a capacitance in pF when `capacitanceKnown`,
// otherwise an inductance in microhenry. Raises ArithmeticFault when the
// other component rounds to nothing.
KnownComponentTrap knownComponentTrap(double f1, double f2, double known, bool capacitanceKnown);

// What both windows share: they open at one height, end a computation alike
// and call the same pages.
class TrapArmWindow : public Form {
  public:
    void Form_Load() override;
    void cmdavviso_Click();
    void cmdchiamabobine_Click();

  protected:
    // The higher and the lower frequency with their prompts.
    void makeFrequencyFields();
    // Writes the sections A and B with `decimals`, the two reactances, and
    // grows the window to show `note`, each window's own wording.
    void showTrap(double aM, double bM, int decimals, double inductiveOhms, double capacitiveOhms,
                  const QString &note);

    QLineEdit *txtF1 = nullptr, *txtF2 = nullptr;
    QLabel *lblA = nullptr, *lblB = nullptr, *lblxc = nullptr, *lblxl = nullptr, *lblnota = nullptr;
};

class frmantmultigamma : public TrapArmWindow {
  public:
    struct State {
        double f1 = 0, f2 = 0, x = 0;
        double a = 0, b = 0, y = 0, xl = 0, xc = 0;
    };
    explicit frmantmultigamma(State &state);

    void Form_Load() override;
    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    State &st;
    bool capacitanceKnown = false; // the chosen option: the capacitance, or the inductance
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtdato;
    QLabel *lbldato, *lbloutput, *lblreattanze;
};

// --- Trap chosen for 250 ohm ---

struct OptimisedTrap {
    Verdict verdict = Verdict::Computed;
    double aM = 0, bM = 0;     // shown with 2 decimals
    double picofarads = 0;     // shown with 1 decimal
    double microhenries = 0;   // shown with 1 decimal
    double inductiveOhms = 0;  // rounded to one decimal
    double capacitiveOhms = 0; // shown with 1 decimal
};

// Raises ArithmeticFault where the coil or the capacitor rounds to nothing
// (far above the bands a trap dipole is built for).
OptimisedTrap optimisedTrap(double f1, double f2);

class frmmultigammaott : public TrapArmWindow {
  public:
    struct State {
        double f1 = 0, f2 = 0;
        double a = 0, b = 0, c = 0, l = 0, xl = 0, xc = 0;
    };
    explicit frmmultigammaott(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLabel *lblcapacita, *lblinduttanza, *lblavviso, *lblreattanze;
};

void registerTrapDipoleWindows(FormRegistry &registry);
