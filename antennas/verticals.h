#pragma once
// VHF and UHF verticals: the 5/8-wave ground plane, the collinear made of
// coaxial cable, the J with open or shorted base and the slim jim.
#include "antennas/calc/verticals.h"
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

class frmantenna58 : public Form {
  public:
    explicit frmantenna58(State &);
    void Option1_Click(int index);

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLabel *lblradiatore, *lblradiali, *lblbobina, *lblaltezza, *lblradiale, *lblcarico;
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
    // five lengths hidden.
    void emptyResults();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtfrequenza;
    QLabel *lengths[5];
    QLabel *lbldiscesa, *lblhelp;
};

// The window the three J and slim-jim verticals share; each writes its own
// further distances.
class EndFedWindow : public Form {
  public:
    void txtfrequenza_Change();
    // What no frequency shows, and every value the window cannot use: the
    // drawing names its parts as at opening and no advice is given.
    void emptyResults();

  protected:
    explicit EndFedWindow(EndFedConstants constants);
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

    EndFedConstants k;
};

class frmantennaJ : public EndFedWindow {
  public:
    explicit frmantennaJ(State &);

  protected:
    void writeDistances(double mhz) override;
    void setDistances(const QString &text) override;
    void nameDistances() override;
};

class frmantJincorto : public EndFedWindow {
  public:
    explicit frmantJincorto(State &);

  protected:
    void writeDistances(double mhz) override;
    void setDistances(const QString &text) override;
    void nameDistances() override;

  private:
    QLabel *lbld1;
};

class frmantennagap : public EndFedWindow {
  public:
    explicit frmantennagap(State &);

  protected:
    void writeDistances(double mhz) override;
    void setDistances(const QString &text) override;
    void nameDistances() override;

  private:
    QLabel *lblalim, *lblgap;
};
