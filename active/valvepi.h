#pragma once
// The output stage of a valve transmitter: the anode load impedance for a
// class of operation, and the pi network that matches it to the antenna.
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;

// Anode volts and milliamperes with the class factor; whole ohms, rounded
// down. Nothing when either is 0 or negative.
std::optional<double> anodeImpedance(double volts, double milliamps, double classFactor);

struct PiNetwork {
    // MissingData: a value 0 or negative; Inverted: the input impedance not
    // above the output one; TooSmall: a Q too low for the impedance ratio.
    Verdict verdict = Verdict::Computed;
    double zin = 0;          // after the limit of 6000 ohm
    double c1 = 0;           // pF, shown to two decimals
    double c2 = 0;           // pF, rounded to two decimals
    double microhenries = 0; // shown to one decimal
    double roundedMicrohenries = 0;
};
// A capacitor or coil that rounds to 0 as shown is an arithmetic fault.
PiNetwork piNetwork(double zin, double zout, double q, double megahertz);

class frmimpanodica : public Form {
  public:
    struct State {
        double k = 0;
    };
    explicit frmimpanodica(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    void txtvolt_Change() { lblza->clear(); }
    void txtamp_Change() { lblza->clear(); }
    void cmdchiamapigreco_Click();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtvolt, *txtamp;
    QLabel *lblza;
};

class frmadattimppassabasso : public Form {
  public:
    explicit frmadattimppassabasso(State &state);

    void cmdcalcola_Click();
    void cmdchiamaimpanodica_Click();
    void cmdchiamabobine_Click();

  private:
    QLineEdit *txtinput, *txtout, *txtfrequenza, *txtq;
    QGroupBox *Frame1;
    QLabel *lblprimoc, *lblsecondoc, *lblbobina, *lblzin, *lblzout, *lblc1, *lblc2, *lbll;
};
