#pragma once
// The tuned circuit of one inductor and one capacitor: of inductance,
// capacitance and resonant frequency, two known give the third.
#include "common/controls.h"
#include "common/forms.h"
#include "filters/lcverdict.h"

class QLabel;
class QLineEdit;

// Which quantity is sought; None until a known pair is chosen.
enum class TuningCase { None, Frequency, Capacitance, Inductance };

struct TuningResult {
    Verdict verdict = Verdict::Computed;
    double value = 0; // MHz, picofarads or microhenries; 0 when no case is chosen
};

// a is the first input (L in microhenries for the frequency, f in MHz
// otherwise), b the second (C in picofarads or L in microhenries), held in
// single precision as the window keeps it. Either one 0 is missing data; a
// negative one ends silently, however many are negative.
TuningResult solveTuning(TuningCase which, double a, float b);

class frmvalinduttanza : public Form {
  public:
    struct State {
        double input1 = 0;
        float input2 = 0;
    };
    explicit frmvalinduttanza(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();
    void cmdchiamatoroidi_Click();

  private:
    State &st;
    // The case the rows now show, set with them when an option is chosen.
    TuningCase shown = TuningCase::None;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput1, *txtinput2;
    QLabel *lblinput[4], *lblumisura[3];
};
