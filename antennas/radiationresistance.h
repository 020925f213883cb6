#pragma once
// Approximate radiation resistance of an electrically short dipole or whip,
// and the L network that matches a short antenna to a 50 ohm transmitter.
#include "common/forms.h"

class QLineEdit;

// The two twin windows: the same controls, their own texts and formulas.
class RadiationResistanceWindow : public Form {
  public:
    explicit RadiationResistanceWindow(bool whip);

    void cmdcalcola_Click();

  private:
    const bool m_whip;
    QLineEdit *txtlunghezza, *txtfrequenza;
};

class frmresradiazione : public RadiationResistanceWindow {
  public:
    explicit frmresradiazione(State &) : RadiationResistanceWindow(false) {}
};

class frmresradiazionestilo : public RadiationResistanceWindow {
  public:
    explicit frmresradiazionestilo(State &) : RadiationResistanceWindow(true) {}
};

class frmreteadattamento : public Form {
  public:
    explicit frmreteadattamento(State &);

    void cmdcalcola_Click();
    void cmdchiamabobine_Click();

  private:
    QLineEdit *txtfrequenza, *txtresistenza, *txtreattanza;
};

void registerRadiationResistanceWindows(FormRegistry &registry);
