#pragma once
// The no-load output of a voltage doubler and the least capacitance of its capacitors.
#include "common/forms.h"

class QLineEdit;

class frmduplicatori : public Form {
  public:
    explicit frmduplicatori(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtvolt, *txtassorbimento, *txtfrequenza;
};
