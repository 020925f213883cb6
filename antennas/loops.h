#pragma once
// One-wavelength wire loops: the delta loop, the rectangular loop and the
// Japanese HEN loop, each recomputed at every keystroke.
#include "common/controls.h"
#include "common/forms.h"

class QLabel;
class QLineEdit;

struct DeltaLoop {
    double perimeterM = 0, sideM = 0, feedFromApexM = 0, sectionM = 0;
};
DeltaLoop deltaLoop(double mhz); // the frequency must be above 0

class frmdeltaloop : public Form {
  public:
    struct State {
        double frequenza = 0;
        DeltaLoop results;
    };
    explicit frmdeltaloop(State &state);
    void txtfrequenza_Change();
    // What no frequency shows, and every value the window cannot use: no results.
    void emptyResults();

  private:
    State &st;
    QLineEdit *txtfrequenza;
    QLabel *lbll, *lblalim, *lbladatt, *lblper;
};

struct RectangularLoop {
    double perimeterM = 0, shortSideM = 0, longSideM = 0, sectionM = 0;
};
RectangularLoop rectangularLoop(double mhz, double velocityFactor); // the frequency must be above 0

class frmlooprettangolare : public Form {
  public:
    struct State {
        double frequenza = 0;
        double fattore = 0; // velocity factor of the matching cable
        RectangularLoop results;
    };
    explicit frmlooprettangolare(State &state);
    void Option1_Click(int index);
    void txtfrequenza_Change();
    // What no frequency shows, and every value the window cannot use: no
    // results and no note.
    void emptyResults();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtfrequenza;
    QLabel *lbll, *lblh, *lbladatt, *lblper, *lblimp;
};

struct HenLoop {
    double widthCm = 0, heightCm = 0;
    double feedBarCm = 0; // rounded to one decimal through text
};
HenLoop henLoop(double mhz); // the frequency must be above 0

class frmhentenna : public Form {
  public:
    struct State {
        double frequenza = 0; // 1 after an entry of 0 or less
        HenLoop results;
    };
    explicit frmhentenna(State &state);
    void txtfrequenza_Change();
    // What no frequency shows, and every value the window cannot use: no results.
    void emptyResults();

  private:
    State &st;
    QLineEdit *txtfrequenza;
    QLabel *lbllarghezza, *lblaltezza, *lblaccordo;
};
