#pragma once
// Constant-k LC notch (band-stop) filters between two edge frequencies, in a
// T and a pi form at once: for intermediate frequencies (edges in kHz) and
// for audio frequencies (edges in Hz).
#include "common/forms.h"
#include "filters/lcrkit.h"

class QLineEdit;

enum class NotchBand { Intermediate, Audio };

// Impedance in ohms and the two edges (kHz for the intermediate band, Hz for
// audio): the captions of the nine drawing labels.
LabelTexts constantKNotch(NotchBand band, double ohms, double lowerEdge, double upperEdge);

class NotchWindow : public Form {
  public:
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();
    void cmdchiudi_Click() { close(); }

  protected:
    explicit NotchWindow(NotchBand band);

  private:
    NotchBand m_band;
    QLineEdit *txtr, *txtf1, *txtf2;
};

class frmnotchaf : public NotchWindow {
  public:
    explicit frmnotchaf(State &) : NotchWindow(NotchBand::Intermediate) {}
};

class frmnotchbf : public NotchWindow {
  public:
    explicit frmnotchbf(State &) : NotchWindow(NotchBand::Audio) {}
};
