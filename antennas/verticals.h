#pragma once
// VHF and UHF verticals: the 5/8-wave ground plane, the collinear made of
// coaxial cable, the J with open or shorted base and the slim jim.
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>
#include <array>

class QLabel;
class QLineEdit;

// --- 5/8-wave vertical: fixed construction data per band ---

struct Antenna58Row {
    const char *altezza, *radiale, *radiatore, *radiali, *bobina, *carico;
};
const std::array<Antenna58Row, 3> &antenna58Table();

class frmantenna58 : public Form {
  public:
    explicit frmantenna58(State &);
    void Option1_Click(int index);

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLabel *lblradiatore, *lblradiali, *lblbobina, *lblaltezza, *lblradiale, *lblcarico;
};

// --- Collinear of coaxial sections ---

struct Collinear {
    double a = 0, b = 0, c = 0, d = 0, e = 0; // cm, top to bottom
};
// The frequency must be above 0; velocity factor of the cable.
Collinear collinear(double mhz, float velocityFactor);

class frmantcollineare : public Form {
  public:
    struct State {
        float fattore = 0;
        double frequenza = 0;
        Collinear results;
    };
    explicit frmantcollineare(State &state);
    void Option1_Click(int index);
    void txtfrequenza_Change();
    // What no frequency shows, and every value the window cannot use: the
    // five lengths hidden.
    void emptyResults();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtfrequenza;
    QLabel *lengths[5];
    QLabel *lbldiscesa, *lblhelp;
};

// --- J and slim-jim verticals ---

// The advice on the elements' diameter; below `lowest` MHz the frequency is too low.
enum class DiameterAdvice { TooHigh, Mm10, Mm10To15, Mm25, TooLow };
DiameterAdvice diameterAdvice(double mhz, double lowest);

struct EndFedVertical {
    Verdict verdict = Verdict::Computed; // OutOfRange: a length beyond the 16-bit whole centimetres
    int radiatorCm = 0, lineCm = 0;
};
// Constants of the radiator and of the line (cm x MHz); f above 0.
EndFedVertical endFedVertical(double radiatorConstant, double lineConstant, double mhz);

// The height of the feed tap above the base of a J, in cm; f above 0.
double jFeedHeightCm(double mhz);
// The spacing of the two conductors of the J with a shorted base, in cm.
double jSpacingCm(double mhz);

// The slim jim's further distances in cm: the spacing of its legs, the height
// of the feed tap and the gap in the open leg; f above 0.
struct SlimJimDistances {
    double spacingCm = 0, feedCm = 0, gapCm = 0;
};
SlimJimDistances slimJimDistances(double mhz);

// The window the three share; each writes its own further distances.
class EndFedWindow : public Form {
  public:
    struct State {
        double frequenza = 0;
        EndFedVertical results;
    };
    void txtfrequenza_Change();
    // What no frequency shows, and every value the window cannot use: the
    // drawing names its parts as at opening and no advice is given.
    void emptyResults();

  protected:
    struct Constants {
        double radiator, line, lowest;
    };
    EndFedWindow(State &state, Constants constants);
    // The distance labels beyond radiator and line, each window its own.
    virtual void writeDistances(double mhz) = 0;
    virtual void setDistances(const QString &text) = 0;
    // Those labels as the window opens.
    virtual void nameDistances() = 0;

    QLineEdit *txtfrequenza = nullptr;
    QLabel *lblaltezza = nullptr, *lbllinea = nullptr, *lbldist = nullptr, *lbldiametro = nullptr;

  private:
    // The advice alone, every length empty: a frequency whose lengths
    // cannot be shown.
    void adviceOnly(DiameterAdvice advice);

    State &st;
    Constants k;
};

class frmantennaJ : public EndFedWindow {
  public:
    explicit frmantennaJ(State &state);

  protected:
    void writeDistances(double mhz) override;
    void setDistances(const QString &text) override;
    void nameDistances() override;
};

class frmantJincorto : public EndFedWindow {
  public:
    explicit frmantJincorto(State &state);

  protected:
    void writeDistances(double mhz) override;
    void setDistances(const QString &text) override;
    void nameDistances() override;

  private:
    QLabel *lbld1;
};

class frmantennagap : public EndFedWindow {
  public:
    explicit frmantennagap(State &state);

  protected:
    void writeDistances(double mhz) override;
    void setDistances(const QString &text) override;
    void nameDistances() override;

  private:
    QLabel *lblalim, *lblgap;
};
