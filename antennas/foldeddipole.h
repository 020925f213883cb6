#pragma once
// Half-wave folded dipole of two parallel tubes: impedance step-up from the
// tube diameters and their spacing, and the dipole's length.
#include "common/forms.h"

class QLineEdit;

class frmdipoloripiegato : public Form {
  public:
    explicit frmdipoloripiegato(State &);

    void cmdcalcola_Click();
    void txtfrequenza_Change();

  private:
    QLineEdit *txtd2, *txtd1, *txts, *txtfrequenza;
};

void registerFoldedDipoleWindows(FormRegistry &registry);
