#pragma once
// Self-capacitance (Medhurst) and self-resonance of a single-layer air coil.
#include "common/forms.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;

class frmautorisonanza : public Form {
  public:
    explicit frmautorisonanza(State &state);

    void cmdcalcola_Click();
    void cmdchiamaawg_Click();

    static const QString badRatioMessage;

  private:
    // An edit hides the results and puts the drawing's design labels back.
    void clearResults();

    QLineEdit *txtnr, *txtdiametro, *txtlunghezza;
    QGroupBox *Frame1;
    QLabel *lblcp, *lblinduttanza, *lblf, *lbllunghezzafilo, *lbld, *lbll;
};
