#pragma once
// The EH antenna, standard and STAR versions: two cylinders and their
// tuning and matching networks, a theoretical design.
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What both versions share: the two cylinders marked on the drawing, and a
// print without the buttons.
class EhWindow : public Form {
  public:
    void cmdstampa_Click();

  protected:
    // The labels on and beside the cylinders; `spacing` places the one
    // between them, which each version sizes to its own text.
    void makeCylinderLabels(Tw spacing);
    void showCylinders(const QString &length, const QString &diameter, const QString &spacing);

    QLabel *lbll = nullptr, *lbll2 = nullptr, *lbldd = nullptr, *lbld = nullptr;
    QPushButton *cmdcalcola = nullptr, *cmdstampa = nullptr, *cmdesci = nullptr;
};

// --- Standard version: two L/C networks from 2368 ohm to 50 ohm ---

struct EhStandard {
    Verdict verdict = Verdict::Computed;
    double cylinderCm = 0, coilMm = 0, coilDiameterMm = 0;
    double xl = 0, xc = 0;
    double l1 = 0, c1 = 0, l2 = 0, c2 = 0; // microhenries, picofarads
    double phaseDegrees = 0, impedance = 0, current = 0, coilVolts = 0, capacitorVolts = 0;
    double turns1 = 0;
    float turns2 = 0; // rounded through the mask "#0.#", single precision
};

// MHz, tube diameter in cm, coil length in cm. Any input of 0 or below is missing data.
EhStandard ehStandard(double mhz, double tubeCm, double coilCm);

class frmEH : public EhWindow {
  public:
    struct State {
        double frequenza = 0, diametro = 0, lbobina = 0; // diameter and coil length in mm after a computation
        EhStandard results;
    };
    explicit frmEH(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtfrequenza, *txtdiametro, *txtlbobina;
    QLabel *lbldiametro, *lbllunghezza, *lbldistanza, *lblc1, *lblc2, *lblhl1, *lblhl2, *lblimpedenza1,
        *lblanticipo, *lblxc1, *lblxl1, *lbltensione1, *lblcorrente, *lblspireL1, *lblspireL2, *Label8,
        *Label10;
};

// --- STAR version: cylinders tuned by a tuning coil, phasing coil ---

struct EhStar {
    Verdict verdict = Verdict::Computed;
    double cylinderPf = 0, reactance = 0, bandwidthKhz = 0, q = 0, radiation = 0;
    double cylinderCm = 0, strayPf = 0, totalPf = 0;
    double microhenries = 0, turns = 0, wireM = 0, lossOhm = 0;
    double coilLengthMm = 0;
    double efficiency = 0; // rounded to two decimals through text
    double decibels = 0;
    double phasingTurns = 0; // rounded to one decimal through text
    double phasingWireCm = 0;
};

// MHz, cylinder diameter in mm, length-to-diameter ratio, wire diameter,
// pitch and coil diameter in mm. Any input of 0 or below is missing data; a
// wire as thick as the cylinders or more has no stray capacitance and raises
// ArithmeticFault.
EhStar ehStar(double mhz, double diameterMm, double ratio, double wireMm, double pitchMm, double coilMm);

class frmEHstar : public EhWindow {
  public:
    struct State {
        double frequenza = 0, diametro = 0, ratio = 0, sezfilo = 0, spaziatura = 0, diametrobobina = 0;
        EhStar results;
    };
    explicit frmEHstar(State &state);

    void Form_Load() override;
    void cmdcalcola_Click();
    void cmdawg_Click();

  private:
    State &st;
    QLineEdit *txtfrequenza, *txtdiametro, *txtratio, *txtsezfilo, *txtspaziatura, *txtdiametrobobina;
    QLabel *lblfantasma, *Label5, *Label11;
    QGroupBox *frames[5];
    QLabel *lbllunghezza, *lbldistanza, *lblxc, *lblc, *lblctot, *lbluHtuning, *lblspiretuning,
        *lbllungbobina, *lbllungfilo, *lblresperdita, *lblphasingcoil, *lbllarghbanda, *lblefficienza;
};
