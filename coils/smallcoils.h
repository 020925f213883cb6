#pragma once
// Small inductors: the VHF-UHF conductor over a ground plane, the square
// spiral etched on a circuit board and the straight wire in free space.
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

// --- Conductor parallel to a ground plane, joined to it at one end ---

class frmbobineuhf : public Form {
  public:
    explicit frmbobineuhf(State &state);

    void ccmdcalcola_Click();

  private:
    void clearResult();

    QLineEdit *txtdiametro, *txtlunghezza, *txtdistanza;
    QLabel *lblinduttanza, *lbllunghezza, *lbldistanza;
};

// --- Square spiral coil on a printed circuit board ---

class frmbobinepiatte : public Form {
  public:
    explicit frmbobinepiatte(State &state);

    void cmdcalcola_Click();

  private:
    void clearResult();

    QLineEdit *txtlp, *txtls, *txtn;
    QLabel *lblinduttanza, *Label1, *Label2, *Label3, *Label4;
};

// --- Straight round conductor in free space ---

class frminduttanzafilodiritto : public Form {
  public:
    explicit frminduttanzafilodiritto(State &state);

    void cmdcalcola_Click();
    // The result line: microhenries from 1 up, nanohenries below, unit before the number.
    static QString inductanceCaption(double microhenries);

    static const QString hint;

  private:
    void showHint();

    QLineEdit *txtlunghezza, *txtdiametro;
    QLabel *lblinduttanza;
};
