#pragma once
// Two-band trapped radiator (a vertical, or one arm of a dipole): with one
// trap component known, or with both chosen for 250 ohm at the higher band.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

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
    explicit frmantmultigamma(State &);

    void Form_Load() override;
    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    bool capacitanceKnown = false; // the chosen option: the capacitance, or the inductance
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtdato;
    QLabel *lbldato, *lbloutput, *lblreattanze;
};

class frmmultigammaott : public TrapArmWindow {
  public:
    explicit frmmultigammaott(State &);

    void cmdcalcola_Click();

  private:
    QLabel *lblcapacita, *lblinduttanza, *lblavviso, *lblreattanze;
};

void registerTrapDipoleWindows(FormRegistry &registry);
