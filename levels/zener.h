#pragma once
// Series (dropping) resistor of a zener-stabilised supply.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>
#include <cstdint>

class QLineEdit;

class frmreszener : public Form {
  public:
    struct State {
        int16_t iz = 0; // the chosen option's zener current in mA, read by cmdcalcola_Click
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
};
