#pragma once
// Two-band trapped radiator (a vertical, or one arm of a dipole): with one
// trap component known, or with both chosen for 250 ohm at the higher band.
#include "common/controls.h"
#include "common/forms.h"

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
    // Writes the sections A and B, the two reactances, and grows the window
    // to show its note, each as the window's table has them.
    void showTrap(double aM, double bM, double inductiveOhms, double capacitiveOhms);

    QLineEdit *txtF1 = nullptr, *txtF2 = nullptr;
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
    QLabel *lbldato;
};

class frmmultigammaott : public TrapArmWindow {
  public:
    explicit frmmultigammaott(State &);

    void cmdcalcola_Click();

  private:
    QLabel *lblavviso; // read back: it goes at the first press
};

void registerTrapDipoleWindows(FormRegistry &registry);
