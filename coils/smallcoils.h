#pragma once
// Small inductors: the VHF-UHF conductor over a ground plane, the square
// spiral etched on a circuit board and the straight wire in free space.
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QLabel;
class QLineEdit;

// --- Conductor parallel to a ground plane, joined to it at one end ---

struct GroundPlaneInductor {
    Verdict verdict = Verdict::Computed;
    double nanohenries = 0;
};

// Diameter, length and distance from the plane in mm. The distance is kept in
// single precision, as the window holds it. A missing value is MissingData, a
// negative one Silent. Raises ArithmeticFault where the conductor is thicker
// than twice its distance from the plane: it would cut through the plane and
// the formula goes negative.
GroundPlaneInductor groundPlaneInductor(double diameterMm, double lengthMm, float distanceMm);

class frmbobineuhf : public Form {
  public:
    explicit frmbobineuhf(State &state);

    void ccmdcalcola_Click();
    void txtdiametro_Change() { clearResult(); }
    void txtlunghezza_Change() { clearResult(); }
    void txtdistanza_Change() { clearResult(); }

  private:
    void clearResult();

    QLineEdit *txtdiametro, *txtlunghezza, *txtdistanza;
    QLabel *lblinduttanza, *lbllunghezza, *lbldistanza;
};

// --- Square spiral coil on a printed circuit board ---

struct PrintedSpiralCoil {
    Verdict verdict = Verdict::Computed;
    double innerSideMm = 0;
    double outerSideMm = 0;
    double rawNanohenries = 0;
    double microhenries = 0; // rounded to the regional default decimals, as shown
};

// Track width and spacing in mm, number of turns. Raises ArithmeticFault when
// the inner side or the inductance comes out zero or negative (less than a
// turn with a wide gap, or a coil too tiny for the formula).
PrintedSpiralCoil printedSpiralCoil(double trackWidthMm, double spacingMm, double turns);

class frmbobinepiatte : public Form {
  public:
    struct State {
        double lp = 0, ls = 0, n = 0;    // track width, spacing, turns
        double latoint = 0, latoest = 0; // inner and outer side, mm
        double induttanza = 0;           // microhenries
    };
    explicit frmbobinepiatte(State &state);

    void cmdcalcola_Click();
    void txtlp_Change() { clearResult(); }
    void txtls_Change() { clearResult(); }
    void txtn_Change() { clearResult(); }

  private:
    void clearResult();

    State &st;
    QLineEdit *txtlp, *txtls, *txtn;
    QLabel *lblinduttanza, *Label1, *Label2, *Label3, *Label4;
};

// --- Straight round conductor in free space ---

struct StraightWireInductance {
    Verdict verdict = Verdict::Computed;
    double lengthCm = 0, diameterCm = 0, radiusCm = 0;
    double microhenries = 0;
};

// Length in metres, diameter in mm. Raises ArithmeticFault for a conductor
// shorter than about its radius, where the formula goes negative.
StraightWireInductance straightWireInductance(double lengthM, double diameterMm);

class frminduttanzafilodiritto : public Form {
  public:
    struct State {
        double lunghezza = 0, diametro = 0; // centimetres after a computation
        double raggio = 0;                  // cm
        double induttanza = 0;              // microhenries
    };
    explicit frminduttanzafilodiritto(State &state);

    void cmdcalcola_Click();
    // The result line: microhenries from 1 up, nanohenries below, unit before the number.
    static QString inductanceCaption(double microhenries);
    void txtlunghezza_Change() { showHint(); }
    void txtdiametro_Change() { showHint(); }

    static const QString hint;

  private:
    void showHint();

    State &st;
    QLineEdit *txtlunghezza, *txtdiametro;
    QLabel *lblinduttanza;
};
