#pragma once
// Series (dropping) resistor of a zener-stabilised supply.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;

class frmreszener : public Form {
  public:
    struct State {
        double vcc = 0, vz = 0, ma = 0;
        int16_t iz = 0; // zener current of the chosen option, mA
        int16_t ohm = 0;
        float watt = 0;
    };
    explicit frmreszener(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();

    // The messages for the two cases the formulas cannot answer.
    static const QString tooLargeMessage;

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtvcc, *txtvz, *txtma;
    QLabel *lblohmlunga, *lblwatt, *lblvcc, *lblohm, *lblvz;
};
