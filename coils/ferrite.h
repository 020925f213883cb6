#pragma once
// Radio-frequency impedance transformer wound on a ferrite rod.
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

class frmtrasferroxcube : public Form {
  public:
    explicit frmtrasferroxcube(State &state);

    void cmdcalcola_Click();

    static const QString frequencyMessage;

  private:
    // The winding advice stays on screen once shown.
    void clearResults();

    QLineEdit *txtf, *txtimpinput, *txtimpoutput;
    QLabel *lblspire1, *lblspire2, *lblh;
};
