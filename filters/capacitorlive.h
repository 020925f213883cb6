#pragma once
// Two rules of thumb for HF transmitting circuits that follow each keystroke:
// a good L/C proportion for a frequency, and the least working voltage of the
// capacitors of a filter for a power.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmdimcirclc : public Form {
  public:
    explicit frmdimcirclc(State &);

    void txtfrequenza_Change();

  private:
    void clearResults();

    QLineEdit *txtfrequenza;
    QLabel *lblcapacita, *lblinduttanza;
};

class frmtensmincond : public Form {
  public:
    explicit frmtensmincond(State &);

    void txtpotenza_Change();

  private:
    void clearResults();

    QLineEdit *txtpotenza;
    QLabel *lbltensione;
};
