#pragma once
// The theoretical signal at a distance from a transmitter in free space:
// between two half-wave dipoles, or between antennas of given gains.
#include "common/forms.h"

class QLineEdit;

class frmsegnalidipolo : public Form {
  public:
    explicit frmsegnalidipolo(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtwatt, *txtdistanza, *txtfrequenza;
};

class frmsegnaligenerica : public Form {
  public:
    explicit frmsegnaligenerica(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtwatt, *txtdistanza, *txtfrequenza, *txtgt, *txtgr;
};
