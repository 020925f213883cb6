#pragma once
// Impedance and phase of three-element circuits at one frequency: R, L and C
// in series; R, L and C in parallel; R and L in series with C across them;
// R1 and L in series with R2 across them.
#include "filters/calc/impedance3.h"
#include "filters/impedancewindow.h"

extern template class ImpedanceWindow<CircuitImpedance(double, double, double, double)>;

using ThreeElementWindow = ImpedanceWindow<CircuitImpedance(double, double, double, double)>;

class frmRLCserie : public ThreeElementWindow {
  public:
    explicit frmRLCserie(State &);

  private:
    void writeResults(const CircuitImpedance &z) override;
};
class frmRLCparallelo : public ThreeElementWindow {
  public:
    explicit frmRLCparallelo(State &);

  private:
    void writeResults(const CircuitImpedance &z) override;
};
class frmRLC : public ThreeElementWindow {
  public:
    explicit frmRLC(State &);

  private:
    void writeResults(const CircuitImpedance &z) override;
};
class frmRLR : public ThreeElementWindow {
  public:
    explicit frmRLR(State &);

  private:
    void writeResults(const CircuitImpedance &z) override;
};
