#pragma once
// Axial-mode helix over a reflector disc, for UHF and microwaves.
#include "common/forms.h"
#include "common/calc/verdict.h"

#include <QString>

class QLabel;
class QLineEdit;

struct Helix {
    Verdict verdict = Verdict::Computed;
    enum class Input { Frequency, Turns } at = Input::Frequency; // which one is out of range
    // Shown with no decimal (the disc) or one (the others).
    double wavelengthCm = 0, discCm = 0, turnDiameterCm = 0, spacingCm = 0, beamDegrees = 0;
    double gainDb = 0;
};

// 430 to 1500 MHz, 6 to 22 turns.
Helix helix(double mhz, double turns);

class frmantelicoidale : public Form {
  public:
    struct State {
        double f = 0;
        double disco = 0, spira = 0, spaziatura = 0, lobo = 0; // cm, degrees
        double lambda = 0, guadagno = 0;
    };
    explicit frmantelicoidale(State &state);

    void cmdcalcola_Click();

  private:
    State &st;
    QLineEdit *txtfrequenza, *txtspire;
    QLabel *lbllambda, *lbldd, *lblds, *lblsp, *lbllobo, *lblguadagno, *lbldd1, *lblds1, *lblsp1, *lbl1;
};

void registerHelixWindows(FormRegistry &registry);
