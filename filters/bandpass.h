#pragma once
// Three-pole constant-k LC band-pass filter, drawn as a pi and a T form.
#include "common/forms.h"

class QLineEdit;

class frmpassabandakcostante : public Form {
  public:
    explicit frmpassabandakcostante(State &);

    void cmdcalcola_Click();
    void cmdchiamabobine_Click();
    void Command1_Click();

  private:
    QLineEdit *txtimpedenza, *txtf1, *txtf2;
};
