#pragma once
// The theoretical signal at a distance from a transmitter in free space:
// between two half-wave dipoles, or between antennas of given gains.
#include "common/forms.h"
#include "levels/calc/fieldstrength.h"

class QLabel;
class QLineEdit;

class frmsegnalidipolo : public Form {
  public:
    struct State {
        double watts = 0, metres = 0, mhz = 0;
        FieldStrength last;
    };
    explicit frmsegnalidipolo(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtwatt, *txtdistanza, *txtfrequenza;
    QLabel *lblpr, *lblpa, *lblcampoe, *lblcampoh, *lbltensione;
};

class frmsegnaligenerica : public Form {
  public:
    struct State {
        double watts = 0, metres = 0, mhz = 0, txGain = 0, rxGain = 0;
        FieldStrength last;
    };
    explicit frmsegnaligenerica(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtwatt, *txtdistanza, *txtfrequenza, *txtgt, *txtgr;
    QLabel *lblpr, *lblpa, *lblcampoe, *lblcampoh, *lbltensione;
};
