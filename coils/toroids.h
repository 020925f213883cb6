#pragma once
// The three windows built on the iron-powder toroid catalogue: the turns
// calculator, the antenna matching transformer and the tuning-coil calculator.
// They share the core list and what a choice in it shows.
#include "coils/calc/lctuning.h"
#include "common/controls.h"
#include "common/forms.h"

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
// The core list shared by the three windows

// What a choice in the core list stores in its window.
struct ChosenToroid {
    int32_t al = 0;
};

// Where a window puts the core list and the lines that describe the chosen core.
struct ToroidPickerLayout {
    TwipRect list;        // cmbnucleo
    TwipRect instruction; // lblhelp1
    TwipRect colourFrame; // Frame1 with lblcolor and lblcolore
    TwipRect sizeLine;    // lbldimensioni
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

// What the three windows share: the chosen core, kept for the whole run; the
// list, filled at each opening; a choice that runs the window's own steps and
// then shows the core's lines.
class ToroidWindow : public Form {
  public:
    struct State {
        ChosenToroid core; // cmdcalcola_Click reads its AL
    };

    void Form_Load() override { core.fill(); }
    void cmbnucleo_Click() {
        core.choose(st.core, [this] { showChosenCore(); });
    }

  protected:
    explicit ToroidWindow(State &state) : st(state) {}
    // What the window clears and reveals once a core is chosen.
    virtual void showChosenCore() = 0;

    State &st;
    ToroidCorePicker core;
};

class frmamidon : public ToroidWindow {
  public:
    explicit frmamidon(State &state);
    void cmdcalcola_Click();

  private:
    void showChosenCore() override;

    QLineEdit *txtinduttanza;
    QPushButton *cmdcalcola;
    QLabel *lblhelp2, *lblpunto;
};

class frmadattatoritoroidali : public ToroidWindow {
  public:
    explicit frmadattatoritoroidali(State &state);
    void cmdcalcola_Click();

  private:
    void showChosenCore() override;

    QLineEdit *txtfrequenza, *txtimpantenna, *txtimpcavo;
    QPushButton *cmdcalcola;
    QLabel *lblhelp, *Label2, *Label3, *Label4, *lblpunto;
};

class frmsintoniatoro : public ToroidWindow {
  public:
    explicit frmsintoniatoro(State &state);
    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    void showChosenCore() override;

    // The option last chosen since the window opened; none at first.
    std::optional<TuningMode> mode;
    QGroupBox *Frame2;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput1, *txtinput2;
    QPushButton *cmdcalcola;
    // The prompts and units of the three rows, which an option re-captions.
    QLabel *lblinput[3];
    QLabel *lblumisura[3];
    QLabel *lblhelp2, *lblpunto;
};
