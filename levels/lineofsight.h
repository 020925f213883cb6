#pragma once
// Radio paths: the line-of-sight range of an antenna from its height, and
// the free-space attenuation over a distance.
#include "common/forms.h"

class QLineEdit;

class frmondadiretta : public Form {
  public:
    explicit frmondadiretta(State &);

    void txtaltezza_Change();

  private:
    QLineEdit *txtaltezza;
};

class frmattenuazionetratta : public Form {
  public:
    explicit frmattenuazionetratta(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtfrequenza, *txtdistanza;
};
