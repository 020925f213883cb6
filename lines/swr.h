#pragma once
// The standing-wave ratio on a 50-ohm system: the two antenna impedances it
// allows, the reflected and radiated power and the return loss.
#include "common/forms.h"

class QLineEdit;

class frmros : public Form {
  public:
    explicit frmros(State &);

    void txtros_Change();

  private:
    QLineEdit *txtros;
};
