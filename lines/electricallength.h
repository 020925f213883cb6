#pragma once
// Lengths measured in wavelengths: half-wave multiples of coaxial cable for
// a standing-wave measurement, and metres to electrical degrees and back.
#include "common/controls.h"
#include "common/forms.h"

class QLabel;
class QLineEdit;

// --- Electrical length of coaxial cable ---

class frmlungelettrica : public Form {
  public:
    explicit frmlungelettrica(State &);

    void Option1_Click(int index);
    void txtinput_Change();

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput;
};

// --- Electrical degrees ---

class frmgradi : public Form {
  public:
    explicit frmgradi(State &);

    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput, *txtfrequenza;
    QLabel *lblinput; // re-captioned by the option chosen
};
