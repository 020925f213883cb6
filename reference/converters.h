#pragma once
// Live single-field converters: degrees and radians, temperature scales,
// millimetres and mils, frequency and wavelength, and the skin depth.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

// The three two-way converters: two options choose the direction, one field
// is read on every change, one line shows the result.
class TwoWayConverter : public Form {
  public:
    struct State {
        double x = 0, risultato = 0;
    };

    virtual void Option1_Click(int index) = 0;
    virtual void txtinput_Change() = 0;

  protected:
    // The options' frame stands at `top` twips; the rest lies below it.
    TwoWayConverter(State &state, const QString &caption, int clientHeight, const QString &first,
                    const QString &second, int top);

    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput;
    QLabel *lblinput, *lblout;
};

class frmradianti : public TwoWayConverter {
  public:
    explicit frmradianti(State &state);
    void Option1_Click(int index) override;
    void txtinput_Change() override;
};

class frmtemperatura : public Form {
  public:
    struct State {
        double centigradi = 0, fahrenheit = 0, reaumur = 0;
        float kelvin = 0;
    };
    explicit frmtemperatura(State &state);

    void txtcentigradi_Change();

  private:
    State &st;
    QLineEdit *txtcentigradi;
    QLabel *lblfahr, *lblreau, *lblkelv;
};

class frmmils : public TwoWayConverter {
  public:
    explicit frmmils(State &state);
    void Option1_Click(int index) override;
    void txtinput_Change() override;
};

class frmfrequenzametri : public TwoWayConverter {
  public:
    explicit frmfrequenzametri(State &state);
    void Option1_Click(int index) override;
    void txtinput_Change() override;
};

class frmpenetrazione : public Form {
  public:
    struct State {
        double f = 0, penetrazione = 0;
    };
    explicit frmpenetrazione(State &state);

    void txtfr_Change();

  private:
    State &st;
    QLineEdit *txtfr;
    QLabel *lblout;
};
