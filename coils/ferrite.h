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
    QLineEdit *txtf, *txtimpinput, *txtimpoutput;
};
