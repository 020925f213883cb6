#pragma once
// Single-layer air coils: the HF designer (Wheeler's formula), the VHF
// designer for small spaced coils, and the wire-gauge converter that both
// open beside themselves.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

// --- HF single-layer coil ---

class frmbobine : public Form {
  public:
    explicit frmbobine(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    void cmdchiamaawg_Click();
    void cmdaprevhf_Click();

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput, *txtdiametro, *txtlunghezza;
    QLabel *lblinput;
};

// --- Wire gauge ---

class frmawg : public Form {
  public:
    explicit frmawg(State &state);

    // The diameter follows each keystroke; a field without a gauge it can
    // convert (empty, not a number, above 80, too large to read) shows none.
    void txtawg_Change();

  private:
    QLineEdit *txtawg;
};

// --- VHF small spaced coil ---

class frmmicrobobine : public Form {
  public:
    explicit frmmicrobobine(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    void cmdaprebobineHF_Click();
    void cmdchiamaawg_Click();

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput, *txtdiametrobobina, *txtdiametrofilo, *txtspazio;
    QLabel *lblinput;
};
