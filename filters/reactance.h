#pragma once
// Reactance of an inductor or of a capacitor at one frequency.
#include "common/controls.h"
#include "common/forms.h"
#include "filters/lcverdict.h"

class QLabel;
class QLineEdit;

enum class ReactanceKind { Inductive, Capacitive };

struct ReactanceResult {
    Verdict verdict = Verdict::Computed;
    double ohms = 0;
};

// Frequency in MHz; the second input in microhenries (inductive) or
// picofarads (capacitive). Either one 0 or negative is missing data.
ReactanceResult reactance(ReactanceKind kind, double megahertz, double element);

class frmreattanza : public Form {
  public:
    struct State {
        double frequenza = 0, elemento = 0;
    };
    explicit frmreattanza(State &state);

    void Option1_Click(int index);
    void txtinput_Change(int) { lblinput[3]->setText(QString()); }
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput[2];
    QLabel *lblinput[4], *lblfantasma;
};
