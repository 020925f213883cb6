#pragma once
// Characteristic impedance, in air, of seven line cross-sections: the open
// two-wire line, two wires above a ground plane, a balanced pair between two
// planes, a screened balanced pair, a conductor in a square trough, a
// conductor between two planes and two parallel strips. All sizes in mm.
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>
#include <array>
#include <span>
#include <vector>

class QLabel;
class QLineEdit;

// A computed impedance, or the check the inputs fail: MissingData (a size
// missing, zero or negative), then the window's own size checks (TooSmall,
// TooLarge, Inverted). A geometry that passes them and still leaves no
// positive impedance raises ArithmeticFault.
struct LineImpedance {
    Verdict verdict = Verdict::Computed;
    double ohms = 0;
};

LineImpedance openTwoWireImpedance(double d, double h);
LineImpedance twoWireOverGroundImpedance(double d, double h, double s);
LineImpedance balancedBetweenPlanesImpedance(double d, double h);
LineImpedance screenedBalancedImpedance(double screen, double d, double h);
LineImpedance squareTroughImpedance(double d, double s);
LineImpedance singleBetweenPlanesImpedance(double d, double h);
LineImpedance parallelStripImpedance(double d, double s);

// The shape the seven windows share: two or three fields, "CALCOLA", the
// impedance line and a cross-section; editing any field empties the result.
class LineImpedanceWindow : public Form {
  public:
    struct State {
        std::array<double, 3> inputs{};
        double impedenza = 0;
    };
    enum class Section {
        OpenPair,
        PairOverGround,
        PairBetweenPlanes,
        ScreenedPair,
        Trough,
        SingleBetweenPlanes,
        Strips
    };
    struct Input {
        const char *field, *label, *caption;
    };
    // The message that answers a refusal, and the field that takes the cursor.
    struct Refusal {
        Verdict verdict;
        QString message;
        int field = 0;
    };
    struct Design {
        QString caption;
        std::vector<Input> inputs;
        QString mask;
        LineImpedance (*compute)(std::span<const double>);
        Section section;
        bool callSign;
        QString hint; // under the buttons: the decimal point, or the strips' size rule
        std::vector<Refusal> refusals;
    };
    LineImpedanceWindow(State &state, const Design &design);

    void cmdcalcola_Click();
    void txt_Change(); // every input field

  private:
    void drawSection(Section section);

    State &st;
    QString m_mask;
    LineImpedance (*m_compute)(std::span<const double>);
    std::vector<Refusal> m_refusals;
    std::vector<QLineEdit *> m_fields;
    QLabel *lblimpedenza;
};

class frmbifilareaperta : public LineImpedanceWindow {
  public:
    explicit frmbifilareaperta(State &state);
};
class frmbifilareterra : public LineImpedanceWindow {
  public:
    explicit frmbifilareterra(State &state);
};
class frmbilanciataduepiani : public LineImpedanceWindow {
  public:
    explicit frmbilanciataduepiani(State &state);
};
class frmbilanciataschermata : public LineImpedanceWindow {
  public:
    explicit frmbilanciataschermata(State &state);
};
class frmguidachiusa : public LineImpedanceWindow {
  public:
    explicit frmguidachiusa(State &state);
};
class frmsingoladuepiani : public LineImpedanceWindow {
  public:
    explicit frmsingoladuepiani(State &state);
};
class frmstrip : public LineImpedanceWindow {
  public:
    explicit frmstrip(State &state);
};
