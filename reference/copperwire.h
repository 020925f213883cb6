#pragma once
// Copper wire: length, current and resistance from diameter and weight, and
// the diameter a current needs.
#include "common/forms.h"
#include "common/calc/verdict.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

struct CopperWire {
    Verdict verdict = Verdict::Computed; // MissingData: a diameter or weight 0 or negative
    double sectionMm2 = 0, gramsPerMetre = 0;
    double metres = 0, amperes = 0; // shown to 2 decimals, a current below 1 A to 4
    float ohms = 0;
};
// Diameter in mm, weight in grams; a length that rounds to 0 metres is a fault.
CopperWire copperWireFromWeight(double diameterMm, double grams);

// Diameters in mm, sections in mm2, all shown to three decimals.
struct WireForCurrent {
    double minimumDiameter = 0, minimumSection = 0, normalDiameter = 0;
    double normalSection = 0; // rounded to three decimals
};
// Only for a current above 0 amperes.
WireForCurrent wireForCurrent(double amperes);

class frmlunghezzafilo : public Form {
  public:
    struct State {
        double d = 0, grammi = 0, sezione = 0, pesometro = 0, lunghezza = 0, corrente = 0;
        float resistenza = 0;
    };
    explicit frmlunghezzafilo(State &state);

    void cmdcalcola_Click();
    void txtd_Change();
    void txtgrammi_Change();

  private:
    State &st;
    QLineEdit *txtd, *txtgrammi;
    QGroupBox *Frame1;
    QLabel *lblsezione, *lbllunghezza, *lblimax, *lblrtot;
};

class frmsezione : public Form {
  public:
    struct State {
        double corrente = 0, diametromin = 0, sezionemin = 0, diametronorm = 0, sezionenorm = 0;
    };
    explicit frmsezione(State &state);

    void txtinput_Change();

  private:
    State &st;
    QLineEdit *txtinput;
    QGroupBox *Frame1;
    QLabel *lbloutputmin, *lblmqmin, *lbloutputnorm, *lblmqnorm;
};
