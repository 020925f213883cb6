#pragma once
// Small inductors: the VHF-UHF conductor over a ground plane, the square
// spiral etched on a circuit board and the straight wire in free space.
#include "common/forms.h"

#include <QString>

class QLineEdit;

// --- Conductor parallel to a ground plane, joined to it at one end ---

class frmbobineuhf : public Form {
  public:
    explicit frmbobineuhf(State &state);

    void ccmdcalcola_Click();

  private:
    QLineEdit *txtdiametro, *txtlunghezza, *txtdistanza;
};

// --- Square spiral coil on a printed circuit board ---

class frmbobinepiatte : public Form {
  public:
    explicit frmbobinepiatte(State &state);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtlp, *txtls, *txtn;
};

// --- Straight round conductor in free space ---

class frminduttanzafilodiritto : public Form {
  public:
    explicit frminduttanzafilodiritto(State &state);

    void cmdcalcola_Click();

    static const QString hint;

  private:
    QLineEdit *txtlunghezza, *txtdiametro;
};
