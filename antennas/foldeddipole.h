#pragma once
// Half-wave folded dipole of two parallel tubes: impedance step-up from the
// tube diameters and their spacing, and the dipole's length.
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QLabel;
class QLineEdit;

struct FoldedDipoleRatio {
    // Silent for a negative measure; Inverted: the upper tube thinner than the
    // fed one, or the spacing smaller than the upper tube.
    Verdict verdict = Verdict::Computed;
    double ratio = 0; // shown with one decimal
    double ohms = 0;
};

// Diameters of the fed (lower) and continuous (upper) tube and their spacing, in mm.
FoldedDipoleRatio foldedDipoleRatio(double fedMm, double upperMm, double spacingMm);

// Total length in metres, rounded to two decimals and held in single
// precision; 0 for a frequency of 0 or less, and for one so high that the
// length rounds to nothing.
float foldedDipoleLength(double mhz);

class frmdipoloripiegato : public Form {
  public:
    struct State {
        double d1 = 0, d2 = 0, s = 0;
        double rapporto = 0, impedenza = 0, f = 0;
        float lunghezza = 0;
    };
    explicit frmdipoloripiegato(State &state);

    void cmdcalcola_Click();
    void txtfrequenza_Change();

  private:
    // What the window shows for an empty or unusable frequency.
    void hideLength();
    State &st;
    QLineEdit *txtd2, *txtd1, *txts, *txtfrequenza;
    QLabel *lblrapporto, *lbloutputimpedenza, *lbld2, *lbld1, *lbls, *lblimpedenza, *lbllunghezza, *lbllung;
};

void registerFoldedDipoleWindows(FormRegistry &registry);
