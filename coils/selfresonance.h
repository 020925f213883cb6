#pragma once
// Self-capacitance (Medhurst) and self-resonance of a single-layer air coil.
#include "common/forms.h"

#include <QString>

class QLineEdit;

class frmautorisonanza : public Form {
  public:
    explicit frmautorisonanza(State &state);

    void cmdcalcola_Click();
    void cmdchiamaawg_Click();

    static const QString badRatioMessage;

  private:
    QLineEdit *txtnr, *txtdiametro, *txtlunghezza;
};
