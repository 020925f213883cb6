#pragma once
// Lengths measured in wavelengths: half-wave multiples of coaxial cable for
// a standing-wave measurement, and metres to electrical degrees and back.
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;

// --- Electrical length of coaxial cable ---

struct CableWavelength {
    double freeSpaceM = 0;  // 300 / f rounded through three decimals, as shown
    double electricalM = 0; // the velocity factor times that, rounded through three decimals
    // A half, one and one and a half electrical wavelengths, the cable lengths to measure at.
    std::array<double, 3> sectionsM{};
};
CableWavelength cableWavelength(double frequencyMHz, double velocityFactor);

class frmlungelettrica : public Form {
  public:
    explicit frmlungelettrica(State &);

    void Option1_Click(int index);
    void txtinput_Change();

  private:
    void hideResults();

    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput;
    QGroupBox *Frame2;
    QLabel *lbllungmetri, *lbllungelettrici, *lbltrattidilinea, *lbltrattidilinea1, *lbltrattidilinea2;
};

// --- Electrical degrees ---

// One wavelength is 300 / f metres and 360 degrees.
double metresToDegrees(double metres, double frequencyMHz);
double degreesToMetres(double degrees, double frequencyMHz);
// Radians with pi as 3.14159, held in single precision and rounded through two decimals.
float degreesToRadians(double degrees);

// One conversion as the window shows it: the length, the degrees and the radians.
struct ElectricalAngle {
    Verdict verdict = Verdict::Computed;
    double metres = 0, degrees = 0;
    float radians = 0;
};
// From metres: TooLarge beyond one wavelength; the radians follow the degrees
// rounded through one decimal, as shown.
ElectricalAngle angleOfLength(double metres, double frequencyMHz);
// From degrees: more than 360 are taken as 360.
ElectricalAngle lengthOfAngle(double degrees, double frequencyMHz);

class frmgradi : public Form {
  public:
    struct State {
        double input = 0, f = 0;
        double risultato = 0; // degrees from metres, or metres from degrees
        float radianti = 0;
    };
    explicit frmgradi(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput, *txtfrequenza;
    QLabel *lblinput, *lbloutput, *lblradianti;
    QGroupBox *Frame2;
};
