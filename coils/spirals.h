#pragma once
// Flat (pancake) spiral air coil.
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QLabel;
class QLineEdit;

struct FlatSpiral {
    // MissingData for a value missing or negative, Inverted for an inner
    // radius above the outer one.
    Verdict verdict = Verdict::Computed;
    double meanRadius = 0; // mm
    double thickness = 0;  // mm, radial depth of the winding
    double inductance = 0; // microhenry, rounded to the regional default decimals
};

// Wheeler's spiral formula written for millimetres: turns, inner and outer
// radius in mm.
FlatSpiral flatSpiral(double turns, double innerMm, double outerMm);

class frminduttanzaspirale : public Form {
  public:
    struct State {
        double n = 0, meanRadius = 0, thickness = 0, inductance = 0;
    };
    explicit frminduttanzaspirale(State &state);

    void cmdcalcola_Click();
    void txtnr_Change() { clearResults(); }
    void txtr1_Change() { clearResults(); }
    void txtr2_Change() { clearResults(); }

    static const QString radiiMessage;

  private:
    // The outer-radius label keeps the last value until the window closes.
    void clearResults();

    State &st;
    QLineEdit *txtnr, *txtr1, *txtr2;
    QLabel *lblinduttanza, *lblraggioesterno, *lblmedio, *lblspessore;
};
