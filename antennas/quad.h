#pragma once
// Quad antennas: the single square loop with its quarter-wave matching
// section, and the two-element quad with its gamma-match feed; both
// recomputed at every keystroke.
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;

struct QuadLoop {
    double sideM = 0; // rounded to three decimals through text
    double perimeterM = 0, section066 = 0, section08 = 0;
};

// The frequency must be above 0.
QuadLoop quadLoop(double mhz);

class frmloopquadrato : public Form {
  public:
    struct State {
        double frequenza = 0; // 1 after an entry of 0 or less
        double lato = 0;      // metres, rounded to three decimals through text
        double perimetro = 0, sezione066 = 0, sezione08 = 0;
    };
    explicit frmloopquadrato(State &state);

    void txtfrequenza_Change();
    void cmdadattatori_Click();
    // What no frequency shows, and every value the window cannot use: the
    // results and the notes hidden.
    void emptyResults();

  private:
    State &st;
    QLineEdit *txtfrequenza;
    QLabel *lbllato, *lblperimetro, *Label2, *Label3, *Label4, *lblout066, *lblout08;
};

struct TwoElementQuad {
    Verdict verdict = Verdict::Computed; // OutOfRange: a whole number beyond 16 bits, nothing to show
    double radiatorSide = 0, reflectorSide = 0, spacing = 0; // metres
    double wavelength = 0, gammaCm = 0, gammaSpacingCm = 0;
    int capacitorPf = 0, cableCm = 0, stubCm = 0; // whole numbers
};

// The frequency must be above 0. Below about 0.066 MHz the capacitor, cable
// and stub leave the 16-bit range of their whole numbers: OutOfRange, no result.
TwoElementQuad twoElementQuad(double mhz);

class frmquad2elementi : public Form {
  public:
    struct State {
        double frequenza = 0;                                 // 1 after an entry of 0 or less
        double radiatore = 0, riflettore = 0, spaziatura = 0; // metres
        double gamma = 0, distanzagamma = 0, capacita = 0;
    };
    explicit frmquad2elementi(State &state);

    void txtfrequenza_Change();
    // What no frequency shows, and every value the window cannot use.
    void emptyResults();

  private:
    void hideResults();

    State &st;
    QLineEdit *txtfrequenza;
    QGroupBox *Frame1;
    QLabel *lbllradiatore, *lbllriflettore, *lbls, *lbllunghezza, *lbldistanza, *lblstub, *lblpf,
        *lbldiametri, *lblcavo;
};
