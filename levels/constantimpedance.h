#pragma once
// A step attenuator of four cells between equal impedances, each cell given
// as a T and as a pi network.
#include "common/forms.h"

#include <array>

class QLabel;
class QLineEdit;

class frmattimpcost : public Form {
  public:
    explicit frmattimpcost(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtimpedenza;
    std::array<QLineEdit *, 4> txtdb{};
    // By cell: T series arms (input, output) and shunt; pi shunt arms and series.
    std::array<QLabel *, 4> lblr1t{}, lblr2t{}, lblr3t{}, lblr1p{}, lblr2p{}, lblr3p{};
};
