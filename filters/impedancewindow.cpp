/*
 * Defines the shared impedance window and builds it for exactly two calculation signatures, which
 * match the extern template declarations in the headers. A window stores its calculation, lays out
 * its inputs in two columns, and binds its result lines so that edits to those inputs clear them.
 * On CALCOLA it parses every field, passes the numbers in tab order to the calculation, and then
 * either refuses, does nothing, or hands the result to the window's writeResults.
 */
#include "filters/impedancewindow.h"

#include "common/calc/numbers.h"
#include "common/messages.h"
#include "filters/calc/impedance2.h"
#include "filters/calc/impedance3.h"

#include <tuple>

template <class Result, class... Values>
ImpedanceWindow<Result(Values...)>::ImpedanceWindow(const QString &caption, int clientHeight, Compute compute)
    : m_compute(compute) {
    // Every impedance window has the same width of 6690 twips; only the height differs.
    design(caption, 6690, clientHeight);
}

template <class Result, class... Values>
auto ImpedanceWindow<Result(Values...)>::addInputs(const std::array<InputRow, Inputs> &inputs, int top,
                                                   const Look &promptLook, int promptHeight)
    -> std::array<QLineEdit *, Inputs> {
    // Rows are 480 twips apart. Each prompt sits 60 twips below its field's top so the text lines
    // up with the field.
    constexpr int pitch = 480, promptDrop = 60;
    for (int i = 0; i < Inputs; ++i) {
        // With three inputs, index 2, the frequency, goes to the right column on the first row.
        // With four inputs, indexes 2 and 3 fill both right rows.
        const bool right = i >= 2;
        const int rowTop = top + (i % 2) * pitch;
        makeLabel(this, QString::fromUtf8(inputs[i].label), QString::fromUtf8(inputs[i].caption),
                  {right ? 3240 : 240, rowTop + promptDrop, right ? 2100 : 1860, promptHeight}, promptLook);
        m_inputs[i] = makeField(this, QString::fromUtf8(inputs[i].field),
                                {right ? 5400 : 2160, rowTop, 855, 405}, Looks::plainField);
    }
    // This returns a copy of the field pointers so a window can attach its own handlers, as frmRLR
    // does.
    return m_inputs;
}

template <class Result, class... Values>
void ImpedanceWindow<Result(Values...)>::addResult(const char *name, TwipRect r, const Look &look,
                                                   const QString &text) {
    makeLabel(this, QString::fromLatin1(name), text, r, look);
}

template <class Result, class... Values>
ResultLines &ImpedanceWindow<Result(Values...)>::declareResultLines(std::span<const ResultRow> rows) {
    ResultLines &lines = declareResults(rows);
    // m_inputs starts out as nulls, so this must come after addInputs to bind the real fields.
    lines.clearedBy(m_inputs);
    return lines;
}

template <class Result, class... Values>
void ImpedanceWindow<Result(Values...)>::addButtons(const Buttons &b) {
    // This is saved for cmdchiamabobine_Click, which opens the coil designer later.
    m_moveForCoils = b.moveForCoils;
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {5280, b.calcolaTop, 1215, 495});
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    // A bobineTop of 0 means the window has no coil button at all.
    if (b.bobineTop > 0) {
        auto *cmdchiamabobine =
            makeButton(this, QStringLiteral("cmdchiamabobine"), QStringLiteral("Costruzione bobine"),
                       {5280, b.bobineTop, 1215, 495}, {.family = SansSerif, .points = 6.75});
        onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
    }
    makeExitButton(this, QStringLiteral("cmdchiudi"), {5280, b.chiudiTop, 1215, 495},
                   b.doorPicture ? QString() : QStringLiteral("C H I U D I"));
    makeCallSign(this, QString::fromLatin1(b.callSign), {b.callSignAt.x(), b.callSignAt.y(), 975, 255},
                 Looks::prompt);
}

template <class Result, class... Values> void ImpedanceWindow<Result(Values...)>::cmdcalcola_Click() {
    std::array<double, Inputs> v;
    for (int i = 0; i < Inputs; ++i)
        v[i] = parseLeadingNumber(m_inputs[i]->text());
    // std::apply unpacks the array into the calculation's arguments, so tab order must match the
    // parameter order.
    const Result r = std::apply(m_compute, v);
    if (r.verdict == Verdict::MissingData) return refuse(m_inputs[0], Messages::missingData);
    // Any other verdict that is not Computed leaves the current results as they are.
    if (r.verdict != Verdict::Computed) return;
    writeResults(r);
}

template <class Result, class... Values> void ImpedanceWindow<Result(Values...)>::cmdchiamabobine_Click() {
    openCompanion(QStringLiteral("frmbobine"), m_moveForCoils, {4100, 2800}, Placing::AfterShowing);
}

// These two explicit instantiations hold the only compiled bodies that the headers' extern
// declarations rely on.
template class ImpedanceWindow<PairImpedance(double, double, double)>;
template class ImpedanceWindow<CircuitImpedance(double, double, double, double)>;
