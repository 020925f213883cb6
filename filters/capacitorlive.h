#pragma once
// Two rules of thumb for HF transmitting circuits that follow each keystroke:
// a good L/C proportion for a frequency, and the least working voltage of the
// capacitors of a filter for a power.
#include "common/forms.h"

class QLineEdit;

class frmdimcirclc : public Form {
  public:
    explicit frmdimcirclc(State &);

    void txtfrequenza_Change();

  private:
    QLineEdit *txtfrequenza;
};

class frmtensmincond : public Form {
  public:
    explicit frmtensmincond(State &);

    void txtpotenza_Change();

  private:
    QLineEdit *txtpotenza;
};
