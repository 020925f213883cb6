#pragma once
// Loads that bring a short radiator back to resonance: the capacitive top
// hat, the tapped base coil, linear loading and the linear-element trap.
#include "common/forms.h"

class QLabel;
class QLineEdit;

// --- Capacitive top hat ---

class frmcappello : public Form {
  public:
    explicit frmcappello(State &state);

    void cmdcalcola_Click();
    void cmdavviso_Click();

  private:
    QLineEdit *txtfrequenza, *txtdiametro, *txtlunghezza;
};

// --- Base coil wound as an autotransformer ---

class frmcaricoauto : public Form {
  public:
    explicit frmcaricoauto(State &state);

    void cmdcalcola_Click();
    void cmdavvertenza_Click();

  private:
    QLineEdit *txtf, *txtlungantenna, *txtdiamant, *txtdiambobina, *txtlungL1, *txtlungL2;
};

// --- Linear loading ---

class frmcaricolineare : public Form {
  public:
    explicit frmcaricolineare(State &state);

    void cmdcalcola_Click();
    void cmdavviso_Click();

  private:
    QLineEdit *txtfrequenza, *txtlunghezzabraccio;
};

// --- Trap of linear elements ---

class frmtrappolalineare : public Form {
  public:
    explicit frmtrappolalineare(State &state);

    void cmdcalcola_Click();
    void cmdavviso_Click();

  private:
    QLineEdit *txtf1, *txtf2;
};
