#pragma once
// Discone for the lowest frequency it is to cover.
#include "common/forms.h"

class QLabel;
class QLineEdit;

struct Discone {
    bool shown = false;                        // a frequency of 0 or less hides the sizes
    double baseCm = 0, sideCm = 0, discCm = 0; // whole centimetres, floor then one more
    double gapCm = 0;                          // rounded to one decimal
};

Discone discone(double mhz);

class frmantdiscone : public Form {
  public:
    struct State {
        double f = 0, base = 0, lato = 0, disco = 0, spaziatura = 0;
    };
    explicit frmantdiscone(State &state);

    void txtfrequenza_Change();

  private:
    // What the window shows for an empty or unusable frequency.
    void hideSizes();
    State &st;
    QLineEdit *txtfrequenza;
    QLabel *lbldisco, *lblspaziatura, *lbllato, *lblbase;
};

void registerDisconeWindows(FormRegistry &registry);
