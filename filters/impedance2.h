#pragma once
// Impedance and phase of two elements in series and in parallel at one
// frequency: resistance and capacitance, resistance and inductance,
// capacitance and inductance, two inductances.
#include "common/forms.h"
#include "filters/calc/impedance2.h"

class QLabel;
class QLineEdit;

enum class CircuitElement { Resistor, Inductor, Capacitor };

// The four windows differ in their inputs, their formulas and the coil button;
// the frame around them is one.
class TwoElementWindow : public Form {
  protected:
    using Element = CircuitElement;
    struct Input {
        const char *name;
        const char *prompt;
    };
    struct Layout {
        const char *caption;
        int clientHeight;
        Element first, second;
        Input inputs[3]; // in tab order; the third is the frequency at the right
        bool coilButton;
        int calcolaTop, bobineTop, chiudiTop;
        int callSignLeft, callSignTop;
        bool pictureExit;
    };
    using Compute = PairImpedance (*)(double, double, double);
    TwoElementWindow(const Layout &layout, QStringList resultLabels, Compute compute, QPoint moveForCoils);
    // Each window words and rounds its results its own way.
    virtual void writeResults(const PairImpedance &z) = 0;
    void write(const char *label, const QString &text);

  public:
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();
    // Every input's change handler empties every result.
    void clearResults();

  private:
    Compute m_compute;
    QPoint m_moveForCoils;
    QStringList m_results;
    QLineEdit *m_inputs[3];
};

class frmRC : public TwoElementWindow {
  public:
    explicit frmRC(State &);

  protected:
    void writeResults(const PairImpedance &z) override;
};
class frmRL : public TwoElementWindow {
  public:
    explicit frmRL(State &);

  protected:
    void writeResults(const PairImpedance &z) override;
};
class frmLC : public TwoElementWindow {
  public:
    explicit frmLC(State &);

  protected:
    void writeResults(const PairImpedance &z) override;
};
class frmLL : public TwoElementWindow {
  public:
    explicit frmLL(State &);

  protected:
    void writeResults(const PairImpedance &z) override;
};
