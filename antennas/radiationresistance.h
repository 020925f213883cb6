#pragma once
// Approximate radiation resistance of an electrically short dipole or whip,
// and the L network that matches a short antenna to a 50 ohm transmitter.
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QLabel;
class QLineEdit;

// --- Radiation resistance ---

struct RadiationResistance {
    Verdict verdict = Verdict::Computed; // TooLarge: a whip beyond a quarter wave
    double wavelengthM = 0;
    double degrees = 0;
    double resonantM = 0; // the length at which it would resonate: a half wave, or a quarter for a whip
    double ohms = 0;      // rounded to one decimal, as shown
};

// Total dipole length (any length) or whip height (up to a quarter wave) in
// metres, frequency in MHz.
RadiationResistance shortDipoleResistance(double lengthM, double mhz);
RadiationResistance whipResistance(double heightM, double mhz);

// The two twin windows: the same controls, their own texts and formulas.
class RadiationResistanceWindow : public Form {
  public:
    struct State {
        double lunghezza = 0, frequenza = 0, lambda = 0, gradi = 0, resistenza = 0;
    };
    RadiationResistanceWindow(State &state, bool whip);

    void cmdcalcola_Click();

  private:
    State &st;
    const bool m_whip;
    QLineEdit *txtlunghezza, *txtfrequenza;
    QLabel *lblrr, *lblgradi, *lblrisonanza, *lbllunghezza;
};

class frmresradiazione : public RadiationResistanceWindow {
  public:
    explicit frmresradiazione(State &state) : RadiationResistanceWindow(state, false) {}
};

class frmresradiazionestilo : public RadiationResistanceWindow {
  public:
    explicit frmresradiazionestilo(State &state) : RadiationResistanceWindow(state, true) {}
};

// --- L network for antennas shorter than a quarter wave ---

struct ShortAntennaNetwork {
    Verdict verdict = Verdict::Computed; // TooLarge: a resistance of 50 ohm or more
    double seriesOhms = 0;               // the network's coil plus the antenna's reactance to cancel
    double parallelOhms = 0;
    double microhenries = 0; // unrounded: shown with two decimals
    double picofarads = 0;   // rounded to one decimal, as shown
};

// Frequency in MHz, the antenna's resistive and capacitive components in
// ohm (their signs are dropped).
ShortAntennaNetwork shortAntennaNetwork(double mhz, double resistance, double reactance);

class frmreteadattamento : public Form {
  public:
    struct State {
        double f = 0, r = 0, x = 0, serie = 0, parallelo = 0;
        double induttanza = 0, capacita = 0; // microhenry, pF
    };
    explicit frmreteadattamento(State &state);

    void cmdcalcola_Click();
    void cmdchiamabobine_Click();

  private:
    State &st;
    QLineEdit *txtfrequenza, *txtresistenza, *txtreattanza;
    QLabel *lblserie, *lblparallelo, *lbll, *lblc;
};

void registerRadiationResistanceWindows(FormRegistry &registry);
