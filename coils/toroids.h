#pragma once
// The three windows built on the iron-powder toroid catalogue: the turns
// calculator, the antenna matching transformer and the tuning-coil calculator.
// They share the core list and what a choice in it shows.
#include "coils/calc/lctuning.h"
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// ---------------------------------------------------------------------------
// Arithmetic

// Turns for an inductance in microhenries on a core whose AL is the
// inductance of 100 turns: N = 100 sqrt(L / AL). A negative inductance has no
// real answer and raises ArithmeticFault.
double toroidTurns(double microhenries, int al);

// Matching transformer between an antenna and its cable.
struct ToroidMatch {
    // MissingData for a missing value; Silent for a negative one, which the
    // window answers with nothing at all.
    Verdict verdict = Verdict::Computed;
    double inductance = 0; // winding towards the antenna, microhenries
    double antennaTurns = 0;
    double cableTurns = 0;
};
// Frequency in MHz, impedances in ohms.
ToroidMatch toroidMatchingTransformer(double megahertz, double antennaOhms, double cableOhms, int al);

// Resonant circuit on a toroid: two known quantities give the third and the turns.
struct ToroidTuning {
    // MissingData for a value missing or negative: all three quantities are.
    Verdict verdict = Verdict::Computed;
    double value = 0; // MHz, pF or microhenries, by mode
    double turns = 0;
};
// a and b are the two known quantities in the order of the mode's prompts
// (L in microhenries, C in picofarads, f in MHz).
ToroidTuning toroidTuning(TuningMode mode, double a, double b, int al);

// ---------------------------------------------------------------------------
// The core list shared by the three windows

// What a choice in the core list stores in its window.
struct ChosenToroid {
    int16_t position = 0; // list position
    int32_t al = 0;
};

// Where a window puts the core list and the lines that describe the chosen core.
struct ToroidPickerLayout {
    Tw list;        // cmbnucleo
    Tw instruction; // lblhelp1
    Tw colourFrame; // Frame1 with lblcolor and lblcolore
    Tw sizeLine;    // lbldimensioni
};

class ToroidCorePicker {
  public:
    // Builds the list and its lines; called before any other focusable control
    // is made, so that the list leads the tab order.
    void build(Form *form, const QString &instruction, const ToroidPickerLayout &layout);

    // The load step: the whole catalogue, AL attached to each entry, nothing chosen.
    void fill();
    // A choice in the list: the core is stored, then the window's own steps
    // run (what it clears and reveals), then the colour and size lines show.
    void choose(ChosenToroid &store, const std::function<void()> &windowSteps);

    QComboBox *cmbnucleo = nullptr;
    QLabel *lblhelp1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *lblcolor = nullptr;
    QLabel *lblcolore = nullptr;
    QLabel *lbldimensioni = nullptr;

  private:
    Form *m_form = nullptr;
};

// ---------------------------------------------------------------------------
// Windows

class frmamidon : public Form {
  public:
    struct State {
        ChosenToroid core;
        double inductance = 0;
        double turns = 0;
    };
    explicit frmamidon(State &state);

    void Form_Load() override;
    void cmbnucleo_Click();
    void cmdcalcola_Click();
    void txtinduttanza_Change();

  private:
    State &st;
    ToroidCorePicker core;
    QLineEdit *txtinduttanza;
    QPushButton *cmdcalcola;
    QLabel *lblspire, *lblhelp2, *lblpunto;
};

class frmadattatoritoroidali : public Form {
  public:
    struct State {
        ChosenToroid core;
        double frequency = 0;
        double antennaImpedance = 0;
        double cableImpedance = 0;
        double inductance = 0;
        double antennaTurns = 0;
        double cableTurns = 0;
    };
    explicit frmadattatoritoroidali(State &state);

    void Form_Load() override;
    void cmbnucleo_Click();
    void cmdcalcola_Click();
    void txtfrequenza_Change() { clearResults(); }
    void txtimpantenna_Change() { clearResults(); }
    void txtimpcavo_Change() { clearResults(); }

  private:
    void clearResults();

    State &st;
    ToroidCorePicker core;
    QLineEdit *txtfrequenza, *txtimpantenna, *txtimpcavo;
    QPushButton *cmdcalcola;
    QLabel *lblhelp, *Label2, *Label3, *Label4, *lblspireprimario, *lblspiresecondario, *lblpunto;
};

class frmsintoniatoro : public Form {
  public:
    struct State {
        ChosenToroid core;
        double a = 0, b = 0;   // the two inputs last read
        double inductance = 0; // computed when frequency and capacitance are known
        double turns = 0;
    };
    explicit frmsintoniatoro(State &state);

    void Form_Load() override;
    void cmbnucleo_Click();
    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    State &st;
    // The option last chosen since the window opened; none at first.
    std::optional<TuningMode> mode;
    ToroidCorePicker core;
    QGroupBox *Frame2;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput1, *txtinput2;
    QPushButton *cmdcalcola;
    QLabel *lblinput[4];
    QLabel *lblumisura[3];
    QLabel *lblspire, *lblhelp2, *lblpunto;
};
