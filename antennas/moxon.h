#pragma once
// The Moxon rectangle: a two-element beam with its elements' tails bent
// towards each other, from fitted formulas in the conductor's diameter.
#include "common/forms.h"

class QLineEdit;

class frmantennamoxon : public Form {
  public:
    explicit frmantennamoxon(State &state);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtfrequenza, *txtdiametro;
};
