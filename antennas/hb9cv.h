#pragma once
// The HB9CV two-element phased beam, recomputed at every keystroke.
#include "common/forms.h"

class QLineEdit;

class frmhb9cv : public Form {
  public:
    explicit frmhb9cv(State &state);

    void txtfrequenza_Change();
    // What no frequency shows, and every value the window cannot use: the
    // drawing names its parts again and the capacitor is hidden.
    void emptyResults();

  private:
    QLineEdit *txtfrequenza;
};
