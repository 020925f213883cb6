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
    struct State {
        double v = 0;
        double rms = 0, peak = 0, peakToPeak = 0, average = 0; // as last shown
        WaveFactors k;
    };
    explicit frmvolt(State &state);

    void Option1_Click(int index);
    void Option2_Click(int index);
    void txtinput_Change();

  private:
    void clearResults();

    State &st;
    // The known value the caption beside the field names; none until an option is clicked.
    std::optional<KnownVoltage> named;
    OptionArray Option1{QStringLiteral("Option1")};
    OptionArray Option2{QStringLiteral("Option2")};
    QLabel *lblinput, *lblout1, *lblout2, *lblout3;
    QLineEdit *txtinput;
};
