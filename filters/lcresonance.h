#pragma once
// Resonant frequency, wavelength and shared reactance of an LC pair.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmrisonanza : public Form {
  public:
    explicit frmrisonanza(State &);

    void Form_Load() override;
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();

  private:
    QLineEdit *txtinduttanza, *txtcapacità;
    QLabel *lblfantasma;
};
