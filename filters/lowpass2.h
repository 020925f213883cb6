#pragma once
// LC low-pass pi section whose series inductor is bridged by a capacitor.
#include "common/forms.h"
#include "filters/lcrkit.h"

class QLineEdit;

// Impedance in ohms and cut-off frequency in MHz: the captions of the six
// drawing labels.
LabelTexts bridgedLowPass(double ohms, double megahertz);

class frmpassabasso2 : public Form {
  public:
    explicit frmpassabasso2(State &);
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();
    void cmdstampa_Click();
    void cmdchiudi_Click() { close(); }

  private:
    QLineEdit *txtimpedenza, *txtf;
};
