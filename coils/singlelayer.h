#pragma once
// Single-layer air coils: the HF designer (Wheeler's formula), the VHF
// designer for small spaced coils, and the wire-gauge converter that both
// open beside themselves.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

// --- HF single-layer coil, Wheeler's formula in millimetres and microhenries ---

// Turns for an inductance, from the inner diameter and the winding length.
double wheelerTurns(double diameterMm, double lengthMm, double microhenries);
// Inductance of a number of turns (which need not be whole).
double wheelerInductance(double diameterMm, double lengthMm, double turns);
// Conductor length of the turns alone in whole centimetres, rounded down, pi as 3.14.
double coilConductorCm(double diameterMm, double turns);
// The thickest wire that fits the winding length, rounded through the
// regional default count of decimals. Below one turn it would be wider than
// the winding: ArithmeticFault.
double maxWireDiameterMm(double lengthMm, double turns);

class frmbobine : public Form {
  public:
    struct State {
        double diametro = 0, lunghezza = 0, input = 0;
        double spire = 0;      // the turn count as shown, one decimal
        double induttanza = 0; // microhenries, shown with two decimals
        double filo = 0;       // thickest wire, mm
    };
    explicit frmbobine(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    void txtinput_Change() { clearResults(); }
    void txtdiametro_Change() { clearResults(); }
    void txtlunghezza_Change() { clearResults(); }
    void cmdchiamaawg_Click();
    void cmdaprevhf_Click();

  private:
    void clearResults();

    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput, *txtdiametro, *txtlunghezza;
    QLabel *lblinput, *lbloutput, *lbllunghezzafilo, *lbld, *lbll;
};

// --- Wire gauge ---

// The highest gauge the converter takes; above it there is no diameter to show.
inline constexpr double MaxGauge = 80;
// Diameter in millimetres of an American Wire Gauge number (0.127 mm at 36,
// ratio 92 over 39 steps); 0, -1, -2, -3 are the gauges 0, 00, 000, 0000.
double awgDiameterMm(double gauge);

class frmawg : public Form {
  public:
    struct State {
        double awg = 0;
        QString diametro; // as shown, three decimals
    };
    explicit frmawg(State &state);

    // The diameter follows each keystroke; a field without a gauge it can
    // convert (empty, not a number, above 80, too large to read) shows none.
    void txtawg_Change();

  private:
    void clearResult();

    State &st;
    QLineEdit *txtawg;
    QLabel *lbld, *lbl2;
};

// --- VHF small spaced coil, an empirical formula in inches ---
// Dimensions in millimetres: coil diameter, wire diameter and the gap between turns.

double vhfTurns(double coilMm, double wireMm, double gapMm, double microhenries);
double vhfInductance(double coilMm, double wireMm, double gapMm, double turns);
// Winding length in millimetres, rounded through one decimal; less than a
// turn with a wide gap leaves no winding and raises ArithmeticFault.
double vhfWindingMm(double turns, double wireMm, double gapMm);
// Wire length in centimetres (the coil diameter alone, pi as 3.14).
double vhfWireCm(double coilMm, double turns);

class frmmicrobobine : public Form {
  public:
    struct State {
        double diametroBobina = 0, diametroFilo = 0, input = 0, spazio = 0;
        double spire = 0;      // the turn count as shown, two decimals
        double induttanza = 0; // microhenries, shown with six decimals
        double filoCm = 0, bobinaMm = 0;
    };
    explicit frmmicrobobine(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    // The inductance caption: microhenries above 1 as shown with six decimals,
    // otherwise the six-decimal value in nanohenries.
    static QString inductanceCaption(double microhenries);
    void txtdiametrobobina_Change() { clearResults(QStringLiteral("S")); }
    void txtinput_Change() { clearResults(QStringLiteral("Sp")); }
    void txtdiametrofilo_Change() { clearResults(QStringLiteral("Sp")); }
    void txtspazio_Change() { clearResults(QStringLiteral("Sp")); }
    void cmdaprebobineHF_Click();
    void cmdchiamaawg_Click();

  private:
    void clearResults(const QString &gapLabel);

    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput, *txtdiametrobobina, *txtdiametrofilo, *txtspazio;
    QLabel *lblinput, *lbloutput, *lbllungbobina, *lbllunghezzafilo, *lbld, *lbls;
};
