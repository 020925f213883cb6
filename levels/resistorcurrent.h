#pragma once
// The largest current a resistor of a given value and power rating carries.
#include "common/controls.h"
#include "common/forms.h"

class QLineEdit;

class frmcorresistenza : public Form {
  public:
    explicit frmcorresistenza(State &);

    void cmdcalcola_Click();
    void Option1_Click(int) { results().clear(); }

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtohm;
};
