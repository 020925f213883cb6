#pragma once
// Passive RC filters for audio frequencies: first-order high-pass and
// low-pass cells for a cut-off frequency, and the twin-T notch for the
// frequency to remove. Both take the capacitor from one frequency table.
#include "common/forms.h"

#include <initializer_list>
#include <vector>

class QLineEdit;

class AudioFilterWindow : public Form {
  public:
    void cmdcalcola_Click();

  protected:
    void addCommonControls(const QString &prompt, const QString &range);
    // The drawing's value labels: every capacitor shows the one capacitance
    // and every resistor the one resistance; an edit of the frequency empties them.
    void declareValues(std::initializer_list<const char *> capacitorLabels,
                       std::initializer_list<const char *> resistorLabels);

    QLineEdit *txtfrequenza = nullptr;

  private:
    std::vector<const char *> m_capacitors, m_resistors;
};

class frmfiltriBF : public AudioFilterWindow {
  public:
    explicit frmfiltriBF(State &);
};

class frmfiltronotch : public AudioFilterWindow {
  public:
    explicit frmfiltronotch(State &);
};
