#pragma once
// One-wavelength wire loops: the delta loop, the rectangular loop and the
// Japanese HEN loop, each recomputed at every keystroke.
#include "common/controls.h"
#include "common/forms.h"

class QLineEdit;

class frmdeltaloop : public Form {
  public:
    explicit frmdeltaloop(State &);
    void txtfrequenza_Change();
    // What no frequency shows, and every value the window cannot use: no results.
    void emptyResults();

  private:
    QLineEdit *txtfrequenza;
};

class frmlooprettangolare : public Form {
  public:
    struct State {
        double fattore = 0; // velocity factor of the matching cable, read by each change of the frequency
    };
    explicit frmlooprettangolare(State &state);
    void Option1_Click(int index);
    void txtfrequenza_Change();
    // What no frequency shows, and every value the window cannot use: no
    // results and no note.
    void emptyResults();

  private:
    State &st;
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtfrequenza;
};

class frmhentenna : public Form {
  public:
    explicit frmhentenna(State &);
    void txtfrequenza_Change();
    // What no frequency shows, and every value the window cannot use: no results.
    void emptyResults();

  private:
    QLineEdit *txtfrequenza;
};
