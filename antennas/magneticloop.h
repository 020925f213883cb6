#pragma once
// The small transmitting magnetic loop of one turn of tube, with its
// information page and the page on the coupling capacitor.
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

enum class LoopShape { Circle, Octagon, Square };

struct MagneticLoop {
    Verdict verdict = Verdict::Computed;
    double lengthCm = 0; // whole centimetres for the circle
    double areaM2 = 0;
    double feet = 0, inches = 0; // conductor length and tube diameter
    float wavelength = 0;        // metres, single precision as the window holds it
    double radiation = 0, loss = 0, efficiency = 0, decibels = 0;
    double microhenries = 0, reactance = 0;
    double tuningPf = 0, couplingPf = 0, distributedPf = 0;
    double q = 0, bandwidthKhz = 0, capacitorVolts = 0;
};

// Diameter or side in cm, tube diameter in mm, MHz, watts. An input of 0 is
// missing data, a negative one ends Silent. A circle too large for the
// whole-centimetre length, or a tube too thick for its loop (no positive
// inductance), raise ArithmeticFault.
MagneticLoop magneticLoop(LoopShape shape, double diameterCm, double tubeMm, double mhz, double watts);

class frmloop : public Form {
  public:
    struct State {
        double diametro = 0, sezione = 0, mhz = 0, watt = 0; // sezione in inches after a computation
        double area = 0;
        float lambda = 0;
        MagneticLoop results;
    };
    explicit frmloop(State &state);

    void Form_Load() override;
    void cmdcalcola_Click();
    void cmdinfo_Click();
    void cmdcondensatore_Click();
    void cmdstampa_Click();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QGroupBox *fraforma;
    QLineEdit *txtdiametro, *txtsezione, *txtmhz, *txtwatt;
    QLabel *lbldiametro, *lblfantasma, *lblarea, *lblpiedi, *lblpollici, *Label3, *Label5, *lbldata;
    QLabel *lbllunghezza, *lblRR, *lblRL, *lblL, *lblXL, *lblCT, *lblCD, *lblCC, *lblQ, *lblDF, *lblVC, *lblE,
        *lblDB;
    QPushButton *cmdcalcola, *cmdinfo, *cmdcondensatore, *cmdstampa, *cmdExit;
};

class frminfoloop : public Form {
  public:
    explicit frminfoloop(State &);
};

class frmhelpcondensatore : public Form {
  public:
    explicit frmhelpcondensatore(State &);
};
