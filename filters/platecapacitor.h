#pragma once
// A home-made parallel-plate capacitor: plate area, spacing and dielectric
// give the capacitance.
#include "common/controls.h"
#include "common/forms.h"
#include "filters/capacitorshared.h"

class QLabel;
class QLineEdit;

// The relative permittivity of each dielectric option, by index.
inline constexpr double dielectricConstants[10] = {1, 5.4, 3, 5.6, 4.6, 4.9, 6, 7, 4.8, 2.8};

struct PlateCapacitor {
    Verdict verdict = Verdict::Computed;
    float picofarads = 0; // held in single precision, rounded to one decimal
};

// Plate area in square centimetres, spacing in millimetres. Either one 0 or
// negative is missing data.
PlateCapacitor plateCapacitor(double areaCm2, double spacingMm, double permittivity);

class frmcostruzionecondensatori : public Form {
  public:
    struct State {
        double superficie = 0, distanza = 0; // cm2 and cm, as last read
        double er = 0;                       // of the last dielectric chosen
        float capacita = 0;                  // pF
    };
    explicit frmcostruzionecondensatori(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtsuperficie, *txtdistanza;
    QLabel *lblcapacita;
};
