#pragma once
// Radio paths: the line-of-sight range of an antenna from its height, and
// the free-space attenuation over a distance.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmondadiretta : public Form {
  public:
    struct State {
        double metres = 0;
        float km = 0;
    };
    explicit frmondadiretta(State &state);

    void txtaltezza_Change();

  private:
    void emptyRange(); // for a height the window cannot use

    State &st;
    QLineEdit *txtaltezza;
    QLabel *lbldistanza;
};

class frmattenuazionetratta : public Form {
  public:
    struct State {
        double mhz = 0, metres = 0, db = 0;
    };
    explicit frmattenuazionetratta(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtfrequenza, *txtdistanza;
    QLabel *lblattenuazione;
};
