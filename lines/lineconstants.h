#pragma once
// Capacitance, inductance and impedance per metre of coaxial lines, single
// aerial wires over the earth, vertical conductors and two-wire lines.
#include "common/controls.h"
#include "common/forms.h"

class QLineEdit;

// --- Coaxial line ---

class frmimpedenza : public Form {
  public:
    explicit frmimpedenza(State &);

    void Option1_Click(int);
    void cmdcalcola_Click();

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtd1, *txtd2;
};

// --- Single aerial wire over the earth ---

class frmlineaunifilare : public Form {
  public:
    explicit frmlineaunifilare(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtd, *txth;
};

// --- Vertical conductor near the ground ---

class frmfiloverticale : public Form {
  public:
    explicit frmfiloverticale(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtd, *txtl;
};

// --- Two-wire aerial line ---

class frmlineabifilare : public Form {
  public:
    explicit frmlineabifilare(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtd, *txtdistanza, *txth;
};
