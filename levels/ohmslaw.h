#pragma once
// Ohm's law with power: two of volts, amperes, ohms and watts give the other two.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>
#include <array>

class QLabel;
class QLineEdit;

class frmleggediohm : public Form {
  public:
    explicit frmleggediohm(State &);

    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLabel *lblformule;
    std::array<QLabel *, 6> lblinput{};
    QLineEdit *txtinput1, *txtinput2;
};
