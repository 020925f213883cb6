#pragma once
// Valve-era iron: the lamination table, the mains transformer, the output
// transformer of a single output valve and the smoothing choke.
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// --- Lamination table ---

class frmuniel : public Form {
  public:
    explicit frmuniel(State &state);
};

// The lamination table's button of the three windows that offer it: the
// caller moves to the top left, the table stands below on the right.
void openLaminationTable(Form *caller);

// --- Mains transformer ---

struct MainsTransformer {
    // MissingData: a dimension or voltage 0 or negative; TooSmall, TooLarge:
    // the gross section outside 160 to 20000 mm2.
    Verdict verdict = Verdict::Computed;
    double grossSection = 0, netSection = 0;
    int16_t watts = 0;
    // Turns per volt, amperes and wire diameters (mm) are shown through the
    // mask "##0.##"; the turns per volt go on as that mask rounds them.
    double turnsPerVoltPrimary = 0, turnsPerVoltSecondary = 0;
    int16_t turnsPrimary = 0, turnsSecondary = 0;
    double ampsPrimary = 0, ampsSecondary = 0, wirePrimary = 0, wireSecondary = 0;
};
// Core width and height in mm, voltages in volts, with the two constants of
// the lamination quality. Totals beyond a 16-bit integer are arithmetic faults.
MainsTransformer mainsTransformer(double widthMm, double heightMm, double primaryVolts, double secondaryVolts,
                                  float k, int16_t c);

class frmtrasformatori : public Form {
  public:
    struct State {
        float k = 0;
        int16_t c = 0;
    };
    explicit frmtrasformatori(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    void cmdchiamatabella_Click() { openLaminationTable(this); }
    void cmdchiamalunghezza_Click();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtlunghezza, *txtaltezza, *txtvp, *txtvs;
    QLabel *lblSL, *lblSN, *lblSP, *lblSS, *lbltotSP, *lbltotSS, *lbldiamP, *lbldiamS, *lblampprim,
        *lblampsec, *lblWATT;
};

// --- Output transformer ---

struct OutputValve {
    QString name; // with its leading blank, as the list shows it
    int loadOhms;
    double watts;
};
// The 24 valves of the list, in its order.
const std::vector<OutputValve> &outputValves();

struct OutputTransformer {
    int16_t sectionCm2 = 0;
    double turnsPrimary = 0, turnsSecondary = 0; // whole turns, rounded down
    double wirePrimary = 0;                      // shown to two decimals
    double wireSecondary = 0;                    // rounded to two decimals
};
OutputTransformer outputTransformer(double loadOhms, double watts, int16_t speakerOhms);

class frmtrasfuscita : public Form {
  public:
    struct State {
        int ra = 0;
        double p = 0;
        int16_t z = 0;
    };
    explicit frmtrasfuscita(State &state);

    void Form_Load() override;
    void cmbvalvole_Click();
    void Option1_Click(int index);
    void cmdcalcola_Click();
    void cmdchiamatabella_Click() { openLaminationTable(this); }

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QComboBox *cmbvalvole;
    QPushButton *cmdcalcola;
    QGroupBox *Frame2;
    QLabel *lblnucleo, *lblspireprim, *lblspiresec, *lblvalvola, *lblpri, *lblsec;
};

// --- Filter choke ---

struct FilterChoke {
    // MissingData: a value 0 or negative; TooLarge: a gap above 0.6 mm.
    Verdict verdict = Verdict::Computed;
    double wireMm = 0, sectionCm2 = 0, turns = 0, windingAreaCm2 = 0;
};
// Inductance in henry, current in mA, air gap in mm.
FilterChoke filterChoke(double henry, double milliamps, double gapMm);

class frmimpedenzefiltro : public Form {
  public:
    explicit frmimpedenzefiltro(State &state);

    void cmdcalcola_Click();
    void cmdchiamatabella_Click() { openLaminationTable(this); }

  private:
    QLineEdit *txthenry, *txtcorrente, *txttraferro;
    QLabel *lbld, *lbln, *lblsezione, *lblsa;
};
