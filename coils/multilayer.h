#pragma once
// Multilayer air coils: on a circular bobbin (from the inductance or from the
// turns, and from the wire and the turns) and on a rectangular former.
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;

// The labels on the sketch of the two circular-bobbin windows: the inner and
// outer radius, the width and the thickness of the winding.
struct BobbinLabels {
    QLabel *r1, *r2, *larg, *spessore;
    // The captions of a sketch without results, the thickness's as given.
    void reset(const QString &thicknessCaption) const;
};

// ---------------------------------------------------------------------------
// Circular bobbin, empirical formula L = 0.315 a^2 N^2 / (6a + 9b + 10c) with
// centimetres and microhenry (a mean radius, b width, c thickness).

struct CircularCoilResult {
    // MissingData for a value missing or negative; Inverted for an outer
    // radius that does not exceed the inner one.
    Verdict verdict = Verdict::Computed;
    double outerCm = 0, innerCm = 0, widthCm = 0;
    double meanRadius = 0, thickness = 0; // cm
    double turns = 0;                     // as shown (one decimal) when found, else as given
    double microhenry = 0;                // as shown (two decimals), only when the inductance is found
    double wireCm = 0;                    // length of wire in whole centimetres
    double wireDiameterCm = 0, turnsPerLayer = 0, layers = 0, ohms = 0;
    double sectionPerTurn = 0; // cm^2, the square cell each turn takes
};

// What the circular-bobbin window is asked for.
enum class CircularCoilUnknown {
    Turns,      // x is the inductance in microhenry
    Inductance, // x is the number of turns
};
// Raises ArithmeticFault where the wire that fills the winding is wider than
// its width or its thickness (less than a turn a layer, or than a layer).
CircularCoilResult multilayerCircularCoil(double x, double outerMm, double innerMm, double widthMm,
                                          CircularCoilUnknown unknown);

class frmbobinamulticircolare : public Form {
  public:
    struct State {
        double X = 0, R = 0, r = 0, b = 0, a = 0, c = 0;
        double turns = 0;      // as shown, one decimal
        double microhenry = 0; // as shown, two decimals
        double wireCm = 0, sectionPerTurn = 0, wireDiameter = 0, turnsPerLayer = 0, layers = 0,
               resistance = 0;
    };
    explicit frmbobinamulticircolare(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    void cmdchiamaawg_Click();
    void txtinput_Change();
    void txtraggiobobina_Change() { clearResults(QStringLiteral("Spessore")); }
    void txtraggionucleo_Change() { clearResults(QStringLiteral("Spessore")); }
    void txtlarghezza_Change() { clearResults(QStringLiteral("Spessore")); }

    static const QString outerNotLargerMessage;

  private:
    void clearResults(const QString &thicknessCaption);

    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLabel *lblinput;
    QLineEdit *txtinput, *txtraggiobobina, *txtraggionucleo, *txtlarghezza;
    QGroupBox *Frame2;
    QLabel *lbloutput, *lbllunghezzafilo, *lbldiametrofilo, *lblspirestrato, *lblstratispire, *lblresistenza;
    BobbinLabels bobbin;
};

// ---------------------------------------------------------------------------
// Circular bobbin from the wire diameter and the turns (Wheeler's formula, the
// same as above): the turns are laid out in layers to find the thickness.

struct WireCoilResult {
    Verdict verdict = Verdict::Computed; // MissingData for a value missing or negative
    double wireCm = 0, innerCm = 0, widthCm = 0, turns = 0;
    double turnsPerLayer = 0, layers = 0, thickness = 0, outerCm = 0, meanRadius = 0;
    double wireMetres = 0;  // rounded to the regional default count of decimals
    double wireSection = 0; // cm^2
    double microhenry = 0;  // as shown (two decimals)
    double ohms = 0;
};

// Raises ArithmeticFault for a wire wider than the bobbin (less than a turn a layer).
WireCoilResult multilayerCoilFromWire(double wireMm, double innerMm, double widthMm, double turns);

class frmmultilayercoil : public Form {
  public:
    struct State {
        double wire = 0, r = 0, b = 0, N = 0;
        double turnsPerLayer = 0, layers = 0, a = 0;
        double outer = 0, thickness = 0; // cm, shown with one and two decimals
        double microhenry = 0;           // as shown, two decimals
        double wireMetres = 0, wireSection = 0, resistance = 0;
    };
    explicit frmmultilayercoil(State &state);

    void cmdcalcola_Click();
    void cmdchiamaawg_Click();
    void txtdiametrofilo_Change() { clearResults(QStringLiteral("Spessore")); }
    void txtraggionucleo_Change() { clearResults(QStringLiteral("Spessore")); }
    void txtlarghezza_Change() { clearResults(QStringLiteral("Spessore")); }
    void txtspire_Change();

  private:
    void clearResults(const QString &thicknessCaption);

    State &st;
    QLineEdit *txtdiametrofilo, *txtraggionucleo, *txtlarghezza, *txtspire;
    QGroupBox *Frame1;
    QLabel *lblhenry, *lbllunghezzafilo, *lblnspirestrato, *lblnstrati, *lblrdc, *lbltesto;
    BobbinLabels bobbin;
};

// ---------------------------------------------------------------------------
// Rectangular former: height d and width y of the former, thickness b and
// width L of the winding, all in millimetres; fill factor 0.95.

struct RectangularCoilResult {
    Verdict verdict = Verdict::Computed; // MissingData for a value missing or negative
    double sectionPerTurn = 0;           // mm^2
    double wireDiameterMm = 0;
    double wireSection = 0; // mm^2
    double turnsPerLayer = 0, layers = 0;
    double halfPerimeter = 0; // m
    double millihenry = 0;    // as shown (three decimals)
    double wireMetres = 0, ohms = 0;
};

// Raises ArithmeticFault where the wire that fills the winding is wider than
// its width or its thickness (less than a turn a layer, or than a layer).
RectangularCoilResult rectangularMultilayerCoil(double turns, double heightMm, double widthMm,
                                                double thicknessMm, double lengthMm);

class frmbobinarettangolare : public Form {
  public:
    struct State {
        double N = 0, d = 0, y = 0, b = 0, L = 0;
        double sectionPerTurn = 0, wireDiameter = 0, wireSection = 0, turnsPerLayer = 0, layers = 0, S = 0;
        double millihenry = 0; // as shown, three decimals
        double wireMetres = 0, resistance = 0;
    };
    explicit frmbobinarettangolare(State &state);

    void cmdcalcola_Click();
    // Every input hides the results that no longer match it.
    void txtspire_Change() { hideResults(); }
    void txtaltezza_Change() { hideResults(); }
    void txtlarghezza_Change() { hideResults(); }
    void txtspessore_Change() { hideResults(); }
    void txtlunghezza_Change() { hideResults(); }

  private:
    void hideResults();

    State &st;
    QLineEdit *txtspire, *txtaltezza, *txtlarghezza, *txtspessore, *txtlunghezza;
    QGroupBox *Frame1;
    QLabel *lblinduttanza, *lblsezionefilo, *lbllunghezzafilo, *lblresistenza, *lblspirestrato, *lblnrstrati;
};
