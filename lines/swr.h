#pragma once
// The standing-wave ratio on a 50-ohm system: the two antenna impedances it
// allows, the reflected and radiated power and the return loss.
#include "common/forms.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;

struct StandingWave {
    double higherOhms = 0, lowerOhms = 0; // 50 S and 50 / S
    double rho = 0;                       // reflection coefficient
    double reflectedPercent = 0;          // rounded through one decimal, as shown
    double radiatedPercent = 0;           // 100 minus the reflected percentage as shown
    bool matched = false;                 // S = 1: the return loss has no finite value
    double returnLossDb = 0;
};

// An SWR of 1 or more.
StandingWave standingWave(double swr);

class frmros : public Form {
  public:
    struct State {
        double ros = 1;
        double alta = 0, bassa = 0;         // ohms
        double riflessa = 0, irradiata = 0; // per cent, the reflected one rounded as shown
        double coefficiente = 0, returnLoss = 0;
    };
    explicit frmros(State &state);

    void txtros_Change();

  private:
    void hideResults();

    State &st;
    QLineEdit *txtros;
    QGroupBox *Frame1;
    QLabel *lblimpedenza, *lblwattriflessi, *lblwattirradiati, *lblcoeffriflessione, *lblreturnloss;
};
