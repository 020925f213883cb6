#pragma once
// Two-band dipole whose traps are coils wound from coaxial cable: the
// cable's own capacitance is the trap capacitor.
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QLabel;
class QLineEdit;

// Outer radius in cm and capacitance per centimetre in pF of a cable.
struct TrapCable {
    double radiusCm = 0, pfPerCm = 0;
};
inline constexpr TrapCable Rg58{0.25, 0.935};
inline constexpr TrapCable Rg174{0.1275, 0.99};

struct CoaxTrap {
    Verdict verdict = Verdict::Computed; // MissingData: an input empty, 0 or negative
    float cableCm = 0;                   // single precision, as the window holds it
    double picofarads = 0, microhenries = 0;
    double resonanceMhz = 0; // shown with three decimals
    double ratio = 0;        // coil diameter to length, shown through "#0.##"
    double armA = 0, armB = 0;
    int16_t cableWholeCm = 0; // halves to even
};

// Frequencies in MHz, former diameter in cm, turns of cable. Raises
// ArithmeticFault for a cable of 32767.5 cm or more.
CoaxTrap coaxTrap(double f1, double f2, double formerCm, double turns, TrapCable cable);

class frmantcoaxmulti : public Form {
  public:
    struct State {
        TrapCable cable{}; // nothing until an option is chosen
        double f1 = 0, f2 = 0, diametro = 0, spire = 0;
        float lunghezzacavo = 0;
        double capacita = 0, induttanza = 0;
        double frequenza = 0, rapporto = 0; // MHz; former diameter to coil length
    };
    explicit frmantcoaxmulti(State &state);

    void Form_Load() override;
    void Option1_Click(int index);
    void cmdcalcola_Click();
    void cmdavviso_Click();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtf1, *txtf2, *txtdiametro, *txtn;
    QLabel *Label1, *lblcap, *lblimpedenza, *lblfrequenza, *lblrapporto, *lbllunghezzaa, *lbllunghezzab,
        *lbllunghezzacavo, *lblcalza;
};

void registerCoaxTrapDipoleWindows(FormRegistry &registry);
