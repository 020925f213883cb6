#pragma once
// Very short HF vertical resonated by a series coil, with a length of coaxial
// cable as counterpoise ending in a choke balun.
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QLabel;
class QLineEdit;
class QGroupBox;

struct MicroVertical {
    Verdict verdict = Verdict::Computed;
    double radiatorCm = 0;  // one decimal, as shown
    double capacitance = 0; // pF, two decimals
    double inductance = 0;  // microhenry, two decimals
    double counterpoiseM = 0;
    double turns = 0;        // one decimal
    double wireMm = 0;       // thickest wire, unrounded
    double wireLengthCm = 0; // whole centimetres
};

// Frequency in MHz, radiator diameter, coil diameter and coil length in mm.
// TooLarge when the radiator is too thick for its length at that frequency
// (the logarithm of the capacitance formula at zero or below).
MicroVertical microVertical(double mhz, double radiatorMm, double coilDiameterMm, double coilLengthMm);

class frmantDL7PE : public Form {
  public:
    struct State {
        double f = 0, d = 0, D = 0, lb = 0;
        double lunghezza = 0, capacita = 0, induttanza = 0, contrappeso = 0, spire = 0, filo = 0,
               lunghezzafilo = 0;
    };
    explicit frmantDL7PE(State &state);

    void cmccalcola_Click();
    void txtfrequenza_Change() { Frame1->hide(); }
    void txtd_Change() { Frame1->hide(); }
    void txtdiambobina_Change() { Frame1->hide(); }
    void txtlungbobina_Change() { Frame1->hide(); }

  private:
    State &st;
    QLineEdit *txtfrequenza, *txtd, *txtdiambobina, *txtlungbobina;
    QGroupBox *Frame1;
    QLabel *lbllung, *lblc, *lbll, *lblspire, *lbllunghezzafilo, *lbllungcontrapp, *lbllung1, *lbldd;
};

void registerMicroVerticalWindows(FormRegistry &registry);
