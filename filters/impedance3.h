#pragma once
// Impedance and phase of three-element circuits at one frequency: R, L and C
// in series; R, L and C in parallel; R and L in series with C across them;
// R1 and L in series with R2 across them.
#include "common/forms.h"
#include "filters/lcrkit.h"

#include <QStringList>

class QLineEdit;

// Inputs in the windows' tab order, in ohms, microhenry, picofarad and MHz;
// each gives the captions of the window's result labels.
LabelTexts rlcSeries(double ohms, double microhenries, double picofarads, double megahertz);
LabelTexts rlcParallel(double ohms, double microhenries, double picofarads, double megahertz);
LabelTexts rlSeriesWithC(double ohms, double microhenries, double picofarads, double megahertz);
LabelTexts rlSeriesWithR(double r1Ohms, double microhenries, double r2Ohms, double megahertz);

class ThreeElementWindow : public Form {
  public:
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();
    void cmdchiudi_Click() { close(); }

    using Compute = LabelTexts (*)(double, double, double, double);
    struct Input {
        QString name, prompt, promptName;
        QStringList clears; // the result labels its change handler empties
    };

  protected:
    // The inputs in tab order: two in the left column, two in the right.
    ThreeElementWindow(const QString &caption, int clientHeight, Compute compute,
                       const std::vector<Input> &inputs, int inputsTop);
    void addResult(const QString &name, int top, int width = 4575);
    // The buttons in their column (a coil button where bobineTop is set) and the call sign.
    void addButtons(int calcolaTop, int bobineTop, int chiudiTop, const QString &callSignName,
                    QPoint callSign);

  private:
    Compute m_compute;
    std::vector<QLineEdit *> m_inputs;
};

class frmRLCserie : public ThreeElementWindow {
  public:
    explicit frmRLCserie(State &);
};
class frmRLCparallelo : public ThreeElementWindow {
  public:
    explicit frmRLCparallelo(State &);
};
class frmRLC : public ThreeElementWindow {
  public:
    explicit frmRLC(State &);
};
class frmRLR : public ThreeElementWindow {
  public:
    explicit frmRLR(State &);
};
