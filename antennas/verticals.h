#pragma once
// VHF and UHF verticals: the 5/8-wave ground plane, the collinear made of
// coaxial cable, the J with open or shorted base and the slim jim.
#include "antennas/calc/verticals.h"
#include "common/controls.h"
#include "common/forms.h"

#include <QString>
#include <span>

class QLabel;
class QLineEdit;

class frmantenna58 : public Form {
  public:
    explicit frmantenna58(State &);
    void Option1_Click(int index);

  private:
    OptionArray Option1{QStringLiteral("Option1")};
};

class frmantcollineare : public Form {
  public:
    struct State {
        float fattore = 0; // the cable's velocity factor, read by each change of the frequency
    };
    explicit frmantcollineare(State &state);
    void Option1_Click(int index);
    void txtfrequenza_Change();
    // What no frequency shows, and every value the window cannot use: the
    // five lengths hidden, the note, once shown, kept.
    void emptyResults();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtfrequenza;
    QLabel *lblhelp; // read back: the note once shown stays
};

// The window the three J and slim-jim verticals share; each writes its own
// further distances.
class EndFedWindow : public Form {
  public:
    void txtfrequenza_Change();

  protected:
    explicit EndFedWindow(EndFedConstants constants);
    // The window's result table: radiator and line, the window's own
    // further distances, and the advice.
    void declareEndFedResults(std::span<const ResultRow> distances);
    // Writes the distance labels beyond radiator and line, each window its own.
    virtual void writeDistances(double mhz) = 0;
    // No length at all, the drawing's names neither: a frequency whose
    // lengths cannot be shown.
    virtual void emptyLengths();

    QLineEdit *txtfrequenza = nullptr;
    // Placed anew by each window.
    QLabel *lbldist = nullptr, *lbldiametro = nullptr;

  private:
    // The advice alone, every length empty.
    void adviceOnly(DiameterAdvice advice);

    EndFedConstants k;
};

class frmantennaJ : public EndFedWindow {
  public:
    explicit frmantennaJ(State &);

  protected:
    void writeDistances(double mhz) override;
};

class frmantJincorto : public EndFedWindow {
  public:
    explicit frmantJincorto(State &);

  protected:
    void writeDistances(double mhz) override;
};

class frmantennagap : public EndFedWindow {
  public:
    explicit frmantennagap(State &);

  protected:
    void writeDistances(double mhz) override;
    void emptyLengths() override;
};
