#pragma once
// Decibels and the voltage and power ratios they stand for, with a worked
// example of a device's output voltage.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

// The masks of the results.
inline constexpr const char *RatioMask = "#,##0.###";
inline constexpr const char *DecibelMask = "#0.##";

class frmdB : public Form {
  public:
    // Read by the example's field, even after the window reopens.
    struct State {
        bool hasRatio = false;   // a conversion of decibels into ratios has been made
        double voltageRatio = 0; // the last one, as shown
    };
    explicit frmdB(State &state);

    // The window's outer size and place, plain and with the example below.
    static constexpr int Left = 2100, NormalTop = 2000, ExampleTop = 1000;
    static constexpr int Width = 7890, NormalHeight = 4900, ExampleHeight = 6700;

    void Form_Load() override;
    void Option1_Click(int index);
    void cmdcalcola_Click();
    void txtinput1_Change();
    void txtvoltesempio_Change();

  private:
    void showNormalSize();
    void emptyExample(); // the example's results, for a voltage the window cannot use
    void setOuterGeometry(int top, int height);

    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput1, *txtinput2, *txtvoltesempio;
    QLabel *lblinput1, *lblinput2, *lbloutput1, *lbloutput2, *lblout2;
};
