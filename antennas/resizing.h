#pragma once
// How much to lengthen or shorten an antenna that resonates away from the
// wanted frequency: a plain half-wave dipole, a loaded dipole or a loaded vertical.
#include "common/controls.h"
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QLabel;
class QLineEdit;

enum class ResizedAntenna { HalfWaveDipole, LoadedDipole, LoadedVertical };

struct Resizing {
    // MissingData: a frequency or, for a loaded antenna, the length is empty,
    // 0 or negative (a negative frequency stops silently). TooLarge: a loaded
    // dipole longer than a half wave, a loaded vertical longer than a quarter.
    Verdict verdict = Verdict::Computed;
    enum class Input { Frequency, Length } at = Input::Frequency; // which one a refusal is about
    double newLengthM = 0;                                        // shown through "#0.##"
    float differenceCm = 0;                                       // new minus old, through "##0.#"
};

Resizing resizeAntenna(ResizedAntenna type, double oldLengthM, double oldMhz, double newMhz);
// The mask the new length is shown with.
inline const QString resizedLengthMask = QStringLiteral("#0.##");

class frmridimensiona : public Form {
  public:
    struct State {
        double oldf = 0, newf = 0;
        double newlunghezza = 0; // metres
        float differenza = 0;
    };
    explicit frmridimensiona(State &state);

    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    State &st;
    // The chosen option; the dipole until one is chosen.
    ResizedAntenna antenna = ResizedAntenna::HalfWaveDipole;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtoldf, *txtnewf, *txtoldlunghezza;
    QLabel *Label2, *lblnewlunghezza, *lblridimensiona;
};

void registerResizingWindows(FormRegistry &registry);
