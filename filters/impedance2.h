#pragma once
// Impedance and phase of two elements in series and in parallel at one
// frequency: resistance and capacitance, resistance and inductance,
// capacitance and inductance, two inductances.
#include "filters/calc/impedance2.h"
#include "filters/impedancewindow.h"

extern template class ImpedanceWindow<PairImpedance(double, double, double)>;

enum class CircuitElement { Resistor, Inductor, Capacitor };

// The four windows draw their pair in series and in parallel, and take its
// two values and the frequency, in one frame; their results stand in rows below.
class TwoElementWindow : public ImpedanceWindow<PairImpedance(double, double, double)> {
  protected:
    struct Frame {
        const char *caption;
        int clientHeight;
        CircuitElement first, second;
        std::array<InputRow, 3> inputs; // in tab order; the third is the frequency at the right
    };
    TwoElementWindow(const Frame &frame, Compute compute);
    // The series and parallel lines and the angles below them, each in its
    // row of the column at the left, in the order given.
    void addResultRows(std::initializer_list<const char *> names);
};

class frmRC : public TwoElementWindow {
  public:
    explicit frmRC(State &);

  private:
    void writeResults(const PairImpedance &z) override;
};
class frmRL : public TwoElementWindow {
  public:
    explicit frmRL(State &);

  private:
    void writeResults(const PairImpedance &z) override;
};
class frmLC : public TwoElementWindow {
  public:
    explicit frmLC(State &);

  private:
    void writeResults(const PairImpedance &z) override;
};
class frmLL : public TwoElementWindow {
  public:
    explicit frmLL(State &);

  private:
    void writeResults(const PairImpedance &z) override;
};
