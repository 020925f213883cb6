#pragma once
// The series resistor of a LED at 10 mA, from the supply and the LED's colour.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

class frmled : public Form {
  public:
    struct State {
        float vled = 0; // the chosen colour's voltage, read by txttensione_Change
    };
    explicit frmled(State &state);

    void Option1_Click(int index);
    void txttensione_Change();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLabel *lblled, *lblvoltled;
    QLineEdit *txttensione;
};
