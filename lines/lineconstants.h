#pragma once
// Capacitance, inductance and impedance per metre of coaxial lines, single
// aerial wires over the earth, vertical conductors and two-wire lines.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

// --- Coaxial line ---

// The dielectrics the window offers, in its order.
enum class Dielectric { Air, Polythene, Polyethylene, SpiralPolyethylene, FoamPolyethylene, Teflon };
double coaxialPermittivity(Dielectric dielectric);

struct CoaxialLine {
    double ohms = 0;
    float picofaradsPerMetre = 0; // rounded through one decimal
};
// Inner diameter of the outer conductor and diameter of the centre conductor, in mm.
CoaxialLine coaxialLine(double outerMm, double innerMm, double permittivity);

class frmimpedenza : public Form {
  public:
    struct State {
        double d1 = 0, d2 = 0, er = 0, impedenza = 0;
        float capacita = 0;
    };
    explicit frmimpedenza(State &state);

    void Option1_Click(int) { clearResults(); }
    void txtd1_Change() { clearResults(); }
    void txtd2_Change() { clearResults(); }
    void cmdcalcola_Click();

  private:
    void clearResults();

    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtd1, *txtd2;
    QLabel *lblc, *lblimpedenza;
};

// --- Single aerial wire over the earth ---

struct SingleWire {
    double picofaradsPerMetre = 0;   // 24.2 / log10(4h / d)
    double microhenriesPerMetre = 0; // rounded through one decimal
};
// Wire diameter in mm, height in metres.
SingleWire singleWire(double diameterMm, double heightM);

class frmlineaunifilare : public Form {
  public:
    struct State {
        double d = 0, h = 0; // h in millimetres after a computation
        double capacita = 0; // pF per metre
        double induttanza = 0;
    };
    explicit frmlineaunifilare(State &state);

    void txtd_Change() { clearResults(); }
    void txth_Change() { clearResults(); }
    void cmdcalcola_Click();

  private:
    void clearResults();

    State &st;
    QLineEdit *txtd, *txth;
    QLabel *lblcap, *lblind;
};

// --- Vertical conductor near the ground ---

// Diameter in mm, length in metres: the capacitance per metre, and the total in
// pF rounded through "##0.##".
double verticalConductorPerMetre(double diameterMm, double lengthM);
double verticalConductorPicofarads(double diameterMm, double lengthM);

class frmfiloverticale : public Form {
  public:
    struct State {
        double d = 0, l = 0; // l in millimetres after a computation
        double capacitaMetro = 0, capacita = 0;
    };
    explicit frmfiloverticale(State &state);

    void txtd_Change();
    void txtl_Change();
    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtd, *txtl;
    QLabel *lblc;
};

// --- Two-wire aerial line ---

// The mask the two capacitances are shown through; the resulting one adds them as shown.
inline const QString twoWireCapacitanceMask = QStringLiteral("#,##0.#");
struct TwoWireLine {
    double betweenWiresPf = 0, toGroundPf = 0; // per metre
    double resulting = 0;                      // between + ground / 2, each rounded through the mask
    double microhenries = 0;                   // rounded through "#,##0.##"
};
// Wire diameter and spacing in mm, height in metres.
TwoWireLine twoWireLine(double diameterMm, double spacingMm, double heightM);

class frmlineabifilare : public Form {
  public:
    struct State {
        double d = 0, distanza = 0, h = 0; // h in millimetres after a computation
        double cd = 0, ct = 0;             // pF per metre: between the wires, to ground
        double capacita = 0, induttanza = 0;
    };
    explicit frmlineabifilare(State &state);

    void txtd_Change() { clearResults(); }
    void txtdistanza_Change() { clearResults(); }
    void txth_Change() { clearResults(); }
    void cmdcalcola_Click();

  private:
    void clearResults();

    State &st;
    QLineEdit *txtd, *txtdistanza, *txth;
    QLabel *lblcd, *lblct, *lblc, *lblind;
};
