#pragma once
// Half-wave folded dipole of two parallel tubes: impedance step-up from the
// tube diameters and their spacing, and the dipole's length.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmdipoloripiegato : public Form {
  public:
    explicit frmdipoloripiegato(State &);

    void cmdcalcola_Click();
    void txtfrequenza_Change();

  private:
    // What the window shows for an empty or unusable frequency.
    void hideLength();
    QLineEdit *txtd2, *txtd1, *txts, *txtfrequenza;
    QLabel *lblrapporto, *lbloutputimpedenza, *lbld2, *lbld1, *lbls, *lblimpedenza, *lbllunghezza, *lbllung;
};

void registerFoldedDipoleWindows(FormRegistry &registry);
