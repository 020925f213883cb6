#pragma once
// Constant-k LC notch (band-stop) filters between two edge frequencies, in a
// T and a pi form at once: for intermediate frequencies (edges in kHz) and
// for audio frequencies (edges in Hz).
#include "common/forms.h"
#include "filters/calc/notchfilters.h"

class QLineEdit;

class NotchWindow : public Form {
  public:
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();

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
