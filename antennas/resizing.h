#pragma once
// How much to lengthen or shorten an antenna that resonates away from the
// wanted frequency: a plain half-wave dipole, a loaded dipole or a loaded vertical.
#include "antennas/calc/resizing.h"
#include "common/controls.h"
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmridimensiona : public Form {
  public:
    explicit frmridimensiona(State &);

    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    // The chosen option; the dipole until one is chosen.
    ResizedAntenna antenna = ResizedAntenna::HalfWaveDipole;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtoldf, *txtnewf, *txtoldlunghezza;
    QLabel *Label2;
};

void registerResizingWindows(FormRegistry &registry);
