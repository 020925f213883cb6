#pragma once
// Quad antennas: the single square loop with its quarter-wave matching
// section, and the two-element quad with its gamma-match feed; both
// recomputed at every keystroke.
#include "common/forms.h"

class QLineEdit;

class frmloopquadrato : public Form {
  public:
    explicit frmloopquadrato(State &state);

    void txtfrequenza_Change();
    void cmdadattatori_Click();
    // What no frequency shows, and every value the window cannot use: the
    // results and the notes hidden.
    void emptyResults();

  private:
    QLineEdit *txtfrequenza;
};

class frmquad2elementi : public Form {
  public:
    explicit frmquad2elementi(State &state);

    void txtfrequenza_Change();
    // What no frequency shows, and every value the window cannot use.
    void emptyResults();

  private:
    QLineEdit *txtfrequenza;
};
