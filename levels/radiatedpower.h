#pragma once
// Effective radiated power after the losses of the coaxial line and its
// connectors, from a built-in attenuation table.
#include "common/controls.h"
#include "common/forms.h"

class QLineEdit;

class frmERP : public Form {
  public:
    explicit frmERP(State &);

    void cmdcalcola_Click();

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtfrequenza, *txtW, *txtlunghezza, *txtnr, *txtguadagno;
};
