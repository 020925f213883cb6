#pragma once
// Characteristic impedance, in air, of seven line cross-sections: the open
// two-wire line, two wires above a ground plane, a balanced pair between two
// planes, a screened balanced pair, a conductor in a square trough, a
// conductor between two planes and two parallel strips. All sizes in mm.
#include "common/forms.h"
#include "common/housestyle.h"
#include "lines/calc/lineimpedance.h"

#include <QString>
#include <span>
#include <vector>

class QLineEdit;

// The shape the seven windows share: two or three fields, "CALCOLA", the
// impedance line and a cross-section; editing any field empties the result.
class LineImpedanceWindow : public Form {
  public:
    enum class Section {
        OpenPair,
        PairOverGround,
        PairBetweenPlanes,
        ScreenedPair,
        Trough,
        SingleBetweenPlanes,
        Strips
    };
    // The message that answers a refusal, and the field that takes the cursor.
    struct Refusal {
        Verdict verdict;
        QString message;
        int field = 0;
    };
    struct Design {
        QString caption;
        std::vector<InputRow> inputs;
        const char *mask; // the impedance's digits
        LineImpedance (*compute)(std::span<const double>);
        Section section;
        bool callSign;
        QString hint; // under the buttons: the decimal point, or the strips' size rule
        std::vector<Refusal> refusals;
    };
    explicit LineImpedanceWindow(const Design &design);

    void cmdcalcola_Click();

  private:
    void drawSection(Section section);

    LineImpedance (*m_compute)(std::span<const double>);
    std::vector<Refusal> m_refusals;
    std::vector<QLineEdit *> m_fields;
};

class frmbifilareaperta : public LineImpedanceWindow {
  public:
    explicit frmbifilareaperta(State &);
};
class frmbifilareterra : public LineImpedanceWindow {
  public:
    explicit frmbifilareterra(State &);
};
class frmbilanciataduepiani : public LineImpedanceWindow {
  public:
    explicit frmbilanciataduepiani(State &);
};
class frmbilanciataschermata : public LineImpedanceWindow {
  public:
    explicit frmbilanciataschermata(State &);
};
class frmguidachiusa : public LineImpedanceWindow {
  public:
    explicit frmguidachiusa(State &);
};
class frmsingoladuepiani : public LineImpedanceWindow {
  public:
    explicit frmsingoladuepiani(State &);
};
class frmstrip : public LineImpedanceWindow {
  public:
    explicit frmstrip(State &);
};
