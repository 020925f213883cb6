#pragma once
// RMS, peak, peak-to-peak and average values of sine, triangle and square waves.
#include "common/controls.h"
#include "common/forms.h"
#include "levels/calc/rmsvoltage.h"

#include <QString>
#include <optional>

class QLabel;
class QLineEdit;

class frmvolt : public Form {
  public:
    explicit frmvolt(State &);

    void Option1_Click(int index);
    void Option2_Click(int index);
    void txtinput_Change();

  private:
    // The known value the caption beside the field names; none until an option is clicked.
    std::optional<KnownVoltage> named;
    OptionArray Option1{QStringLiteral("Option1")};
    OptionArray Option2{QStringLiteral("Option2")};
    QLabel *lblinput;
    QLineEdit *txtinput;
};
