#pragma once
// Copper wire: length, current and resistance from diameter and weight, and
// the diameter a current needs.
#include "common/forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class frmlunghezzafilo : public Form {
  public:
    struct State {
        double d = 0, grammi = 0, sezione = 0, pesometro = 0, lunghezza = 0, corrente = 0;
        float resistenza = 0;
    };
    explicit frmlunghezzafilo(State &state);

    void cmdcalcola_Click();
    void txtd_Change();
    void txtgrammi_Change();

  private:
    State &st;
    QLineEdit *txtd, *txtgrammi;
    QGroupBox *Frame1;
    QLabel *lblsezione, *lbllunghezza, *lblimax, *lblrtot;
};

class frmsezione : public Form {
  public:
    struct State {
        double corrente = 0, diametromin = 0, sezionemin = 0, diametronorm = 0, sezionenorm = 0;
    };
    explicit frmsezione(State &state);

    void txtinput_Change();

  private:
    State &st;
    QLineEdit *txtinput;
    QGroupBox *Frame1;
    QLabel *lbloutputmin, *lblmqmin, *lbloutputnorm, *lblmqnorm;
};
