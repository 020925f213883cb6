#pragma once
// Multilayer air coils: on a circular bobbin (from the inductance or from the
// turns, and from the wire and the turns) and on a rectangular former.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

// ---------------------------------------------------------------------------
// Circular bobbin, from the inductance or from the turns

class frmbobinamulticircolare : public Form {
  public:
    explicit frmbobinamulticircolare(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    void cmdchiamaawg_Click();

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLabel *lblinput;
    QLineEdit *txtinput, *txtraggiobobina, *txtraggionucleo, *txtlarghezza;
};

// ---------------------------------------------------------------------------
// Circular bobbin from the wire diameter and the turns

class frmmultilayercoil : public Form {
  public:
    explicit frmmultilayercoil(State &state);

    void cmdcalcola_Click();
    void cmdchiamaawg_Click();

  private:
    QLineEdit *txtdiametrofilo, *txtraggionucleo, *txtlarghezza, *txtspire;
};

// ---------------------------------------------------------------------------
// Rectangular former

class frmbobinarettangolare : public Form {
  public:
    explicit frmbobinarettangolare(State &state);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtspire, *txtaltezza, *txtlarghezza, *txtspessore, *txtlunghezza;
};
