#pragma once
// The off-centre-fed (Windom) radiator, and the fixed dimensions of three
// G5RV variants.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

struct WindomRadiator {
    bool shown = false; // a frequency of 0 or less hides the results
    double totalM = 0;
    double feedM = 0; // from the near end, rounded to two decimals
};

enum class WindomLength { HalfWave, FullWave };
WindomRadiator windomRadiator(WindomLength length, double mhz);

class frmantpresacalcolata : public Form {
  public:
    struct State {
        WindomLength length = WindomLength::HalfWave; // the chosen option
        double f = 0;
        double totale = 0, presa = 0;
    };
    explicit frmantpresacalcolata(State &state);

    void Option1_Click(int index);
    void txtfrequenza_Change();

  private:
    // What the window shows for an empty or unusable frequency.
    void hideResults();
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtfrequenza;
    QLabel *lblm, *lblpresa;
};

// The three variants and the texts each shows: arm, matching line and its note.
enum class G5rv { Original, Zs6bkw, Shortened };
struct G5rvVariant {
    QString arm, matchingLine, note;
};
G5rvVariant g5rvVariant(G5rv which);

class frmantg5rv : public Form {
  public:
    explicit frmantg5rv(State &state);

    void Option1_Click() { showVariant(G5rv::Original); }
    void Option2_Click() { showVariant(G5rv::Zs6bkw); }
    void Option3_Click() { showVariant(G5rv::Shortened); }

  private:
    void showVariant(G5rv which);
    QLabel *lblbraccio, *lbladattamento, *Label1;
};

void registerOffCentreDipoleWindows(FormRegistry &registry);
