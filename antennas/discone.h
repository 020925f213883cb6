#pragma once
// Discone for the lowest frequency it is to cover.
#include "common/forms.h"

class QLineEdit;

class frmantdiscone : public Form {
  public:
    explicit frmantdiscone(State &state);

    void txtfrequenza_Change();

  private:
    QLineEdit *txtfrequenza;
};
