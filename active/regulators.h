#pragma once
// Three-terminal regulators: a fixed 78xx raised above its nominal voltage,
// the adjustable LM317 (and LM337) for one voltage or a range, and the LM317
// as a constant-current source.
#include "common/controls.h"
#include "common/forms.h"

class QLabel;
class QLineEdit;

// --- 78xx with a divider on its common terminal ---

class RaisedRegulatorWindow : public Form {
  public:
    struct State {
        float vreg = 0; // nominal voltage of the chosen regulator, read by cmdcalcola_Click
    };
    RaisedRegulatorWindow(State &state, bool lowCurrent);

    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    State &st;
    const bool m_lowCurrent;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtvu;
    QLabel *lbl78xx;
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

class frmlm317 : public Form {
  public:
    explicit frmlm317(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtvu;
};

class frmlm317variab : public Form {
  public:
    explicit frmlm317variab(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtvumax, *txtvumin;
};

class frmlm317correntecost : public Form {
  public:
    explicit frmlm317correntecost(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtcorrente;
};
