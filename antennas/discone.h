#pragma once
// Discone for the lowest frequency it is to cover.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmantdiscone : public Form {
  public:
    explicit frmantdiscone(State &state);

    void txtfrequenza_Change();

  private:
    // What the window shows for an empty or unusable frequency.
    void hideSizes();

    QLineEdit *txtfrequenza;
    QLabel *lbldisco, *lblspaziatura, *lbllato, *lblbase;
};
