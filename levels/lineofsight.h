#pragma once
// Radio paths: the line-of-sight range of an antenna from its height, and
// the free-space attenuation over a distance.
#include "common/forms.h"

class QLabel;
class QLineEdit;

struct LineOfSight {
    enum Verdict { Computed, Nothing, Negative, TooHigh } verdict = Computed;
    float km = 0; // whole kilometres
};
// Height above sea level in metres, up to 5000.
LineOfSight lineOfSightRange(double metres);

struct PathAttenuation {
    enum Verdict { Computed, NoFrequency, NegativeDistance } verdict = Computed;
    double metres = 0; // the distance used: an empty one is taken as 1 m
    double db = 0;     // rounded to two decimals, as shown
};
PathAttenuation pathAttenuation(double mhz, double km);

class frmondadiretta : public Form {
  public:
    struct State {
        double metres = 0;
        float km = 0;
    };
    explicit frmondadiretta(State &state);

    void txtaltezza_Change();
    void cmdesci_Click() { close(); }

  private:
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
    void cmdesci_Click() { close(); }

  private:
    State &st;
    QLineEdit *txtfrequenza, *txtdistanza;
    QLabel *lblattenuazione;
};
