#pragma once
// The tuned circuit of one inductor and one capacitor: of inductance,
// capacitance and resonant frequency, two known give the third.
#include "common/controls.h"
#include "common/forms.h"
#include "filters/calc/tuning.h"

class QLabel;
class QLineEdit;

class frmvalinduttanza : public Form {
  public:
    explicit frmvalinduttanza(State &);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();
    void cmdchiamatoroidi_Click();

  private:
    // The case the rows now show, set with them when an option is chosen.
    TuningCase shown = TuningCase::None;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput1, *txtinput2;
    QLabel *lblinput[3], *lblumisura[3];
};
