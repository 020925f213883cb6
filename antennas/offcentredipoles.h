#pragma once
// The off-centre-fed (Windom) radiator, and the fixed dimensions of three
// G5RV variants.
#include "antennas/calc/offcentredipoles.h"
#include "common/controls.h"
#include "common/forms.h"

class QLineEdit;

class frmantpresacalcolata : public Form {
  public:
    struct State {
        WindomLength length =
            WindomLength::HalfWave; // the chosen option, read by each change of the frequency
    };
    explicit frmantpresacalcolata(State &state);

    void Option1_Click(int index);
    void txtfrequenza_Change();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtfrequenza;
};

class frmantg5rv : public Form {
  public:
    explicit frmantg5rv(State &state);

    void Option1_Click() { showVariant(G5rv::Original); }
    void Option2_Click() { showVariant(G5rv::Zs6bkw); }
    void Option3_Click() { showVariant(G5rv::Shortened); }

  private:
    void showVariant(G5rv which);
};

void registerOffCentreDipoleWindows(FormRegistry &registry);
