#pragma once
// Two-band dipole whose traps are coils wound from coaxial cable: the
// cable's own capacitance is the trap capacitor.
#include "antennas/calc/coaxtrapdipole.h"
#include "common/controls.h"
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmantcoaxmulti : public Form {
  public:
    struct State {
        TrapCable cable{}; // the chosen cable, nothing until one is chosen; read by cmdcalcola_Click
    };
    explicit frmantcoaxmulti(State &state);

    void Form_Load() override;
    void Option1_Click(int index);
    void cmdcalcola_Click();
    void cmdavviso_Click();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtf1, *txtf2, *txtdiametro, *txtn;
    QLabel *Label1;
};

void registerCoaxTrapDipoleWindows(FormRegistry &registry);
