#pragma once
// Passive RC filters for audio frequencies: first-order high-pass and
// low-pass cells for a cut-off frequency, and the twin-T notch for the
// frequency to remove. Both take the capacitor from one frequency table.
#include "common/forms.h"

#include <vector>

class QLabel;
class QLineEdit;

class AudioFilterWindow : public Form {
  public:
    void cmdcalcola_Click();
    void txtfrequenza_Change();

  protected:
    void addCommonControls(const QString &prompt, const QString &range);

    QLineEdit *txtfrequenza = nullptr;
    // The labels that show the capacitance and the resistance, set by each window.
    std::vector<QLabel *> capacitors, resistors;
};

class frmfiltriBF : public AudioFilterWindow {
  public:
    explicit frmfiltriBF(State &);
};

class frmfiltronotch : public AudioFilterWindow {
  public:
    explicit frmfiltronotch(State &);
};
