#pragma once
// Very short HF vertical resonated by a series coil, with a length of coaxial
// cable as counterpoise ending in a choke balun.
#include "common/forms.h"

class QLineEdit;

class frmantDL7PE : public Form {
  public:
    explicit frmantDL7PE(State &);

    void cmccalcola_Click();

  private:
    QLineEdit *txtfrequenza, *txtd, *txtdiambobina, *txtlungbobina;
};

void registerMicroVerticalWindows(FormRegistry &registry);
