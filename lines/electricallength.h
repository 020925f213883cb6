#pragma once
// Lengths measured in wavelengths: half-wave multiples of coaxial cable for
// a standing-wave measurement, and metres to electrical degrees and back.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;

// --- Electrical length of coaxial cable ---

struct CableWavelength {
    double freeSpaceM = 0;  // 300 / f rounded through three decimals, as shown
    double electricalM = 0; // the velocity factor times that, rounded through three decimals
};
CableWavelength cableWavelength(double frequencyMHz, double velocityFactor);

class frmlungelettrica : public Form {
  public:
    explicit frmlungelettrica(State &);

    void Option1_Click(int index);
    void txtinput_Change();
    void cmdesci_Click() { close(); }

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

class frmgradi : public Form {
  public:
    struct State {
        double input = 0, f = 0;
        QString risultato; // metres or degrees, as shown
        float radianti = 0;
    };
    explicit frmgradi(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    void cmdchiudi_Click() { close(); }

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput, *txtfrequenza;
    QLabel *lblinput, *lbloutput, *lblradianti;
    QGroupBox *Frame2;
};
