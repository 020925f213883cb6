#pragma once
// Axial-mode helix over a reflector disc, for UHF and microwaves.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmantelicoidale : public Form {
  public:
    explicit frmantelicoidale(State &state);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtfrequenza, *txtspire;
    QLabel *lbllambda, *lbldd, *lblds, *lblsp, *lbllobo, *lblguadagno, *lbldd1, *lblds1, *lblsp1, *lbl1;
};
