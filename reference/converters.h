#pragma once
// Live single-field converters: degrees and radians, temperature scales,
// millimetres and mils, frequency and wavelength, and the skin depth.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>
#include <optional>

class QLabel;
class QLineEdit;

// Degrees from 0 to 180 to radians (four decimals, pi as 3.14159); none outside.
std::optional<double> radiansFromDegrees(double degrees);
// Radians from 0 to 3.14159 to degrees (through the mask "#0.###"); none outside.
std::optional<double> degreesFromRadians(double radians);

struct Temperatures {
    double fahrenheit = 0, reaumur = 0; // before their mask
    float kelvin = 0;                   // as shown: 273 added, through the mask
};
// Below absolute zero (-273 degrees here) a fault.
Temperatures temperaturesFromCelsius(double celsius);

// A thousandth of an inch is a mil; a fault when the mils are too many to hold.
double milsFromMillimetres(double millimetres);
double millimetresFromMils(double mils);

// 300 / x in three decimals: metres from MHz and MHz from metres alike; a
// fault when it rounds to 0.
double wavelengthOrFrequency(double x);
// Depth of the radio-frequency current in tenths of a millimetre, three
// decimals; a fault when it rounds to 0.
double skinDepthTenths(double megahertz);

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
