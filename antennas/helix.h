#pragma once
// Axial-mode helix over a reflector disc, for UHF and microwaves.
#include "common/forms.h"

class QLineEdit;

class frmantelicoidale : public Form {
  public:
    explicit frmantelicoidale(State &state);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtfrequenza, *txtspire;
};
