#pragma once
// Radiators shorter than resonance, brought back to it with coils: the
// vertical with a loading coil part way up, the vertical loaded at its feed
// point, and the dipole with a loading coil in each arm.
#include "common/forms.h"

class QLineEdit;

// --- Vertical with a loading coil part way up ---

class frmvertaccorciata : public Form {
  public:
    explicit frmvertaccorciata(State &state);

    void cmdcalcola_Click();
    void cmdchiamabobine_Click();

  private:
    QLineEdit *txtfrequenza, *txtdiametro, *txtdistanza, *txtlunghezza;
};

// --- Vertical loaded at its feed point ---

class frmAntAcc : public Form {
  public:
    explicit frmAntAcc(State &state);

    void cmdcalcola_Click();
    void cmdavviso_Click();
    void cmdstampa_Click();

  private:
    QLineEdit *txtfrequenza, *txtlunghezzarad, *txtdiametrorad, *txtdiametrobob, *txtlunghezzabob;
};

// --- Dipole with a loading coil in each arm ---

class frmtrappolata : public Form {
  public:
    explicit frmtrappolata(State &);

    void Form_Load() override;
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();

  private:
    QLineEdit *txtfrequenza, *txtdiametro, *txtdistanza, *txtlunghezza;
};
