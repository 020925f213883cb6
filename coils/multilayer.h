#pragma once
// Multilayer air coils: on a circular bobbin (from the inductance or from the
// turns, and from the wire and the turns) and on a rectangular former.
#include "common/controls.h"
#include "common/forms.h"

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
// Circular bobbin, from the inductance or from the turns

class frmbobinamulticircolare : public Form {
  public:
    explicit frmbobinamulticircolare(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    void cmdchiamaawg_Click();

  private:
    void clearResults(const QString &thicknessCaption);

    OptionArray Option1{QStringLiteral("Option1")};
    QLabel *lblinput;
    QLineEdit *txtinput, *txtraggiobobina, *txtraggionucleo, *txtlarghezza;
    QGroupBox *Frame2;
    QLabel *lbloutput, *lbllunghezzafilo, *lbldiametrofilo, *lblspirestrato, *lblstratispire, *lblresistenza;
    BobbinLabels bobbin;
};

// ---------------------------------------------------------------------------
// Circular bobbin from the wire diameter and the turns

class frmmultilayercoil : public Form {
  public:
    explicit frmmultilayercoil(State &state);

    void cmdcalcola_Click();
    void cmdchiamaawg_Click();

  private:
    void clearResults(const QString &thicknessCaption);

    QLineEdit *txtdiametrofilo, *txtraggionucleo, *txtlarghezza, *txtspire;
    QGroupBox *Frame1;
    QLabel *lblhenry, *lbllunghezzafilo, *lblnspirestrato, *lblnstrati, *lblrdc, *lbltesto;
    BobbinLabels bobbin;
};

// ---------------------------------------------------------------------------
// Rectangular former

class frmbobinarettangolare : public Form {
  public:
    explicit frmbobinarettangolare(State &state);

    void cmdcalcola_Click();

  private:
    void hideResults();

    QLineEdit *txtspire, *txtaltezza, *txtlarghezza, *txtspessore, *txtlunghezza;
    QGroupBox *Frame1;
    QLabel *lblinduttanza, *lblsezionefilo, *lbllunghezzafilo, *lblresistenza, *lblspirestrato, *lblnrstrati;
};
