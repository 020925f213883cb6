#pragma once
// Copper wire: length, current and resistance from diameter and weight, and
// the diameter a current needs.
#include "common/forms.h"
#include "common/verdict.h"

#include <QString>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

struct CopperWire {
    Verdict verdict = Verdict::Computed; // MissingData: a diameter or weight 0 or negative
    double sectionMm2 = 0, gramsPerMetre = 0;
    QString length, current; // as shown
    float ohms = 0;
};
// Diameter in mm, weight in grams; a length that rounds to 0 metres is a fault.
CopperWire copperWireFromWeight(double diameterMm, double grams);

struct WireForCurrent {
    QString minimumDiameter, minimumSection, normalDiameter;
    double normalSection = 0;
};
// Only for a current above 0 amperes.
WireForCurrent wireForCurrent(double amperes);

class frmlunghezzafilo : public Form {
  public:
    struct State {
        double d = 0, grammi = 0, sezione = 0, pesometro = 0;
        QString lunghezza, corrente;
        float resistenza = 0;
    };
    explicit frmlunghezzafilo(State &state);

    void cmdcalcola_Click();
    void txtd_Change();
    void txtgrammi_Change();
    void cmdesci_Click() { close(); }

  private:
    State &st;
    QLineEdit *txtd, *txtgrammi;
    QGroupBox *Frame1;
    QLabel *lblsezione, *lbllunghezza, *lblimax, *lblrtot;
};

class frmsezione : public Form {
  public:
    struct State {
        double corrente = 0;
        QString diametromin, sezionemin, diametronorm;
        double sezionenorm = 0;
    };
    explicit frmsezione(State &state);

    void txtinput_Change();
    void cmdesci_Click() { close(); }

  private:
    State &st;
    QLineEdit *txtinput;
    QGroupBox *Frame1;
    QLabel *lbloutputmin, *lblmqmin, *lbloutputnorm, *lblmqnorm;
};
