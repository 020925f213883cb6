#pragma once
// The frame every impedance window of two or three elements is built on: its
// inputs in two columns, CALCOLA that reads them, computes, refuses missing
// data and hands the values to the window's result lines, an edit that
// empties them, and the coil designer as companion. What differs is the
// drawing, the calculation and each window's result lines.
#include "common/controls.h"
#include "common/forms.h"
#include "common/housestyle.h"

#include <array>
#include <span>

template <class Calculation> class ImpedanceWindow;

// `Calculation` is the signature of the window's calculation, one value per
// input in tab order, as in ImpedanceWindow<PairImpedance(double, double, double)>.
template <class Result, class... Values> class ImpedanceWindow<Result(Values...)> : public Form {
  public:
    static constexpr int Inputs = sizeof...(Values);

    void cmdcalcola_Click();
    void cmdchiamabobine_Click();

  protected:
    using Compute = Result (*)(Values...);
    ImpedanceWindow(const QString &caption, int clientHeight, Compute compute);

    // The inputs in tab order, the first two one under the other in the left
    // column, the others beside them in the right one, `top` the first row's.
    std::array<QLineEdit *, Inputs> addInputs(const std::array<InputRow, Inputs> &inputs, int top,
                                              const Look &promptLook, int promptHeight);
    // A label that shows a result.
    void addResult(const char *name, TwipRect r, const Look &look = Looks::drawn, const QString &text = {});
    // The window's result lines, once its labels are made: editing any input
    // clears them.
    ResultLines &declareResultLines(std::span<const ResultRow> rows);

    struct Buttons {
        int calcolaTop;
        int bobineTop = 0; // no coil button where 0
        int chiudiTop;
        bool doorPicture = false; // the exit button shows the door instead of its caption
        const char *callSign;
        QPoint callSignAt;
        // Where this window moves when the coil button opens the coil designer.
        QPoint moveForCoils = {};
    };
    // The buttons in their column at the right, and the call sign.
    void addButtons(const Buttons &buttons);

    // Each window words and rounds its results its own way.
    virtual void writeResults(const Result &r) = 0;

  private:
    Compute m_compute;
    QPoint m_moveForCoils;
    std::array<QLineEdit *, Inputs> m_inputs{};
};
