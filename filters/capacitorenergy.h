#pragma once
// The energy stored in a charged capacitor, with a warning from 3 joule up.
#include "common/forms.h"
#include "filters/capacitorshared.h"

class QLabel;
class QLineEdit;

struct CapacitorEnergy {
    Verdict verdict = Verdict::Computed;
    double joules = 0;
};

// Working voltage in volts, capacitance in microfarad. Either one 0 is
// missing data; a negative one ends silently, however many are negative.
CapacitorEnergy capacitorEnergy(double volts, double microfarads);
// How dangerous a stored energy is: from 3 joule, and extremely from 9.
enum class EnergyDanger { None, Dangerous, ExtremelyDangerous };
EnergyDanger energyDanger(double joules);

class frmenergiapotenziale : public Form {
  public:
    struct State {
        double v = 0, c = 0, energia = 0;
    };
    explicit frmenergiapotenziale(State &state);

    void cmdcalcola_Click();
    void txttensione_Change() { clearResult(); }
    void txtcapacita_Change() { clearResult(); }

  private:
    void clearResult();

    State &st;
    QLineEdit *txttensione, *txtcapacita;
    QLabel *lbloutput, *lblavviso;
};
