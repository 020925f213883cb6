#pragma once
// Impedance and phase of two elements in series and in parallel at one
// frequency: resistance and capacitance, resistance and inductance,
// capacitance and inductance, two inductances.
#include "common/forms.h"
#include "filters/lcrkit.h"

class QLabel;
class QLineEdit;

// Units: ohms, picofarad, microhenry, megahertz. Each gives the captions of
// the window's result labels.
LabelTexts resistanceCapacitance(double ohms, double picofarads, double megahertz);
LabelTexts resistanceInductance(double ohms, double microhenries, double megahertz);
LabelTexts capacitanceInductance(double picofarads, double microhenries, double megahertz);
LabelTexts twoInductances(double firstMicrohenries, double secondMicrohenries, double megahertz);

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
    TwoElementWindow(const Layout &layout, QStringList resultLabels,
                     LabelTexts (*compute)(double, double, double), QPoint moveForCoils);

  public:
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();
    void cmdchiudi_Click() { close(); }
    // Every input's change handler empties every result.
    void clearResults();

  private:
    LabelTexts (*m_compute)(double, double, double);
    QPoint m_moveForCoils;
    QStringList m_results;
    QLineEdit *m_inputs[3];
};

class frmRC : public TwoElementWindow {
  public:
    explicit frmRC(State &);
};
class frmRL : public TwoElementWindow {
  public:
    explicit frmRL(State &);
};
class frmLC : public TwoElementWindow {
  public:
    explicit frmLC(State &);
};
class frmLL : public TwoElementWindow {
  public:
    explicit frmLL(State &);
};
