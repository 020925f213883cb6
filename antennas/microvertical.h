#pragma once
// Very short HF vertical resonated by a series coil, with a length of coaxial
// cable as counterpoise ending in a choke balun.
#include "common/forms.h"

class QLabel;
class QLineEdit;
class QGroupBox;

class frmantDL7PE : public Form {
  public:
    explicit frmantDL7PE(State &);

    void cmccalcola_Click();

  private:
    QLineEdit *txtfrequenza, *txtd, *txtdiambobina, *txtlungbobina;
    QGroupBox *Frame1;
    QLabel *lbllung, *lblc, *lbll, *lblspire, *lbllunghezzafilo, *lbllungcontrapp, *lbllung1, *lbldd;
};

void registerMicroVerticalWindows(FormRegistry &registry);
