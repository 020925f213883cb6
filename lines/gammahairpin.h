#pragma once
// Matching a Yagi's driven element to its feed: the gamma match with its
// series capacitor, and the hairpin stub for elements insulated from the boom.
#include "common/forms.h"

class QLineEdit;

class frmgammamatch : public Form {
  public:
    explicit frmgammamatch(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtfrequenza;
};

class frmhairpin : public Form {
  public:
    explicit frmhairpin(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtfrequenza, *txtRA, *txtRS, *txtdiametro, *txtdistanza;
};
