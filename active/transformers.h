#pragma once
// Valve-era iron: the lamination table, the mains transformer, the output
// transformer of a single output valve and the smoothing choke.
#include "common/controls.h"
#include "common/forms.h"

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

class frmtrasformatori : public Form {
  public:
    struct State {
        // The chosen lamination quality, read by cmdcalcola_Click.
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
};

// --- Output transformer ---

class frmtrasfuscita : public Form {
  public:
    struct State {
        // The chosen valve's load and power, the chosen speaker: read by cmdcalcola_Click.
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
    QLabel *lblvalvola;
};

// --- Filter choke ---

class frmimpedenzefiltro : public Form {
  public:
    explicit frmimpedenzefiltro(State &state);

    void cmdcalcola_Click();
    void cmdchiamatabella_Click() { openLaminationTable(this); }

  private:
    QLineEdit *txthenry, *txtcorrente, *txttraferro;
};
