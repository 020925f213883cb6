#pragma once
// A step attenuator of four cells between equal impedances, each cell given
// as a T and as a pi network.
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <array>

class QLabel;
class QLineEdit;

struct AttenuatorCell {
    double seriesT = 0, shuntT = 0;   // T: each series arm, the shunt arm
    double shuntPi = 0, seriesPi = 0; // pi: each shunt arm, the series arm
};
// A cell of the given attenuation in dB. Raises ArithmeticFault for an
// attenuation too small to leave a ratio above 1.
AttenuatorCell attenuatorCell(double ohms, double lossDb);

struct StepAttenuator {
    Verdict verdict = Verdict::Computed; // MissingData: the impedance or a cell's attenuation 0 or below
    std::array<AttenuatorCell, 4> cells{};
    double totalDb = 0;
};
StepAttenuator stepAttenuator(double ohms, const std::array<double, 4> &lossesDb);

class frmattimpcost : public Form {
  public:
    struct State {
        double ohms = 0, totalDb = 0;
        std::array<double, 4> lossesDb{};
        StepAttenuator last;
    };
    explicit frmattimpcost(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtimpedenza;
    std::array<QLineEdit *, 4> txtdb{};
    // By cell: T series arms (input, output) and shunt; pi shunt arms and series.
    std::array<QLabel *, 4> lblr1t{}, lblr2t{}, lblr3t{}, lblr1p{}, lblr2p{}, lblr3p{};
    QLabel *lbldb;
};
