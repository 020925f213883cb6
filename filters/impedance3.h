#pragma once
// Impedance and phase of three-element circuits at one frequency: R, L and C
// in series; R, L and C in parallel; R and L in series with C across them;
// R1 and L in series with R2 across them.
#include "common/forms.h"
#include "filters/calc/impedance3.h"

#include <QStringList>

class QLineEdit;

class ThreeElementWindow : public Form {
  public:
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();

    using Compute = CircuitImpedance (*)(double, double, double, double);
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
    // Each window words and rounds its results its own way.
    virtual void writeResults(const CircuitImpedance &z) = 0;
    void write(const char *label, const QString &text);

  private:
    Compute m_compute;
    std::vector<QLineEdit *> m_inputs;
};

class frmRLCserie : public ThreeElementWindow {
  public:
    explicit frmRLCserie(State &);

  protected:
    void writeResults(const CircuitImpedance &z) override;
};
class frmRLCparallelo : public ThreeElementWindow {
  public:
    explicit frmRLCparallelo(State &);

  protected:
    void writeResults(const CircuitImpedance &z) override;
};
class frmRLC : public ThreeElementWindow {
  public:
    explicit frmRLC(State &);

  protected:
    void writeResults(const CircuitImpedance &z) override;
};
class frmRLR : public ThreeElementWindow {
  public:
    explicit frmRLR(State &);

  protected:
    void writeResults(const CircuitImpedance &z) override;
};
