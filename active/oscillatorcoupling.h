#pragma once
// Coupling into the input of a transistor stage: an oscillator into an RF
// preamplifier, and a 52-ohm exciter into a linear power amplifier. Both use
// the coupling network of the stage windows with their own constants.
#include "active/transistorstages.h"

class frmoscill_preampl : public Form {
  public:
    explicit frmoscill_preampl(State &);

    void cmdcalcola_Click();
    void cmdchiamabobine_Click() { openCoilDesignerBeside(); }

  private:
    QLineEdit *txtwatt, *txtfrequenza;
};

class frmtrasm_lineare : public Form {
  public:
    explicit frmtrasm_lineare(State &);

    void cmdcalcola_Click();
    void cmdchiamabobine_Click() { openCoilDesignerBeside(); }

  private:
    QLineEdit *txtwatt, *txtfrequenza;
};
