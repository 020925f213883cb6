/*
 * Windows for first-order RC audio filters and for the twin-T notch. Both build on
 * AudioFilterWindow: addCommonControls lays out the frequency field and the buttons, and must come
 * before declareValues, which ties the drawn value labels to that field. cmdcalcola_Click reads
 * the frequency, asks audioFilter for one capacitance and one resistance, and writes them to every
 * capacitor label and every resistor label. Each constructor draws its circuit on a Schematic
 * child and places the labels at matching coordinates.
 */
#include "filters/audiofilters.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/schematic.h"
#include "filters/calc/audiofilters.h"

#include <QRegularExpression>
#include <limits>

// ---------------------------------------------------------------------------

void AudioFilterWindow::addCommonControls(const QString &prompt, const QString &range) {
    makeLabel(this, QStringLiteral("lblf"), prompt, {240, 300, 3135, 495}, Looks::prompt);
    // txtfrequenza must be set here before declareValues runs, because clearedBy takes it.
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {3480, 240, 1215, 375}, Looks::plainField);
    makeLabel(this, QStringLiteral("Label2"), range, {240, 840, 4935, 255}, Looks::hint);
    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {5400, 240, 2175, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {5400, 840, 2175, 495}, QStringLiteral("E S C I"));
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void AudioFilterWindow::declareValues(std::initializer_list<const char *> capacitorLabels,
                                      std::initializer_list<const char *> resistorLabels) {
    // Only the pointers are kept, so the names must outlive the window. The shown callers pass
    // string literals.
    m_capacitors.assign(capacitorLabels);
    m_resistors.assign(resistorLabels);
    // The letters C and R of the design do not come back when the values clear.
    std::vector<ResultRow> resultRows;
    for (const char *c : m_capacitors)
        resultRows.push_back({c, "%1 nF", {figure::size(2).plain().part().noQ(NoQ::Lone)}});
    for (const char *r : m_resistors)
        resultRows.push_back({r, "%1 Kohm", {figure::size("#,##0.#").part()}});
    declareResults(resultRows).clearedBy({txtfrequenza});
}

void AudioFilterWindow::cmdcalcola_Click() {
    double typed;
    try {
        // parseLeadingNumber throws ArithmeticFault when the text holds a number too large to
        // represent.
        typed = parseLeadingNumber(txtfrequenza->text());
    } catch (const ArithmeticFault &) {
        // Too large for a number: beyond either end of the range, which clamps it.
        static const QRegularExpression negative(QStringLiteral("^\\s*-"));
        // A minus sign after any leading whitespace picks minus infinity; any other text picks
        // plus infinity. audioFilter then clamps the value to the nearer end of the range.
        typed = negative.match(txtfrequenza->text()).hasMatch() ? -std::numeric_limits<double>::infinity()
                                                                : std::numeric_limits<double>::infinity();
    }
    const AudioFilterDesign d = audioFilter(typed);
    // Writing the clamped value back clears the values, as typing does.
    if (d.clamped) txtfrequenza->setText(d.hertz > 10 ? QStringLiteral("100000") : QStringLiteral("10"));
    ResultLines &r = results();
    // Every capacitor label gets the same nanofarads, and every resistor label the same kilohms.
    for (const char *c : m_capacitors)
        r.write(c, d.nanofarads);
    for (const char *k : m_resistors)
        r.write(k, d.kilohms);
}

namespace {

// A first-order cell: series element along the top, shunt element to the return line.
void drawRcCell(QWidget *window, Schematic &d, int left, bool highPass, const char *series, const char *shunt,
                const char *inputName) {
    // The signal wire and the return line run at fixed heights. The shunt element stands at
    // left+2040 and the output terminals at left+3000.
    constexpr int top = 2520, bottom = 3960;
    const int node = left + 2040, right = left + 3000;
    makeLabel(window, QString::fromLatin1(inputName), QStringLiteral("Input"), {left, 2040, 735, 255},
              Looks::note);
    // Terminals stand at the input and output ends of both the wire and the return line.
    d.terminal({left + 120, top})
        .terminal({left + 120, bottom})
        .terminal({right, top})
        .terminal({right, bottom});
    d.line(left + 165, bottom, right - 45, bottom);
    d.line(left + 165, top, left + 600, top);
    // A high-pass cell puts the capacitor in series and the resistor in shunt; a low-pass cell
    // swaps the two.
    if (highPass)
        d.capacitor({left + 600, top}, {left + 1560, top});
    else
        d.resistor({left + 600, top}, {left + 1560, top});
    d.line(left + 1560, top, right - 45, top);
    d.dot({node, top}).dot({node, bottom});
    if (highPass)
        d.resistor({node, top + 120}, {node, bottom - 120});
    else
        d.capacitor({node, top}, {node, bottom});
    // The shunt resistor stops 120 short of each line, so short leads join it to both nodes; the
    // shunt capacitor spans the full gap itself.
    if (highPass) d.line(node, top, node, top + 120).line(node, bottom - 120, node, bottom);
    // The caller names the labels, so each value label sits by the part whose letter it shows.
    makeLabel(window, QString::fromLatin1(series), highPass ? QStringLiteral("C") : QStringLiteral("R"),
              {left + 600, 2040, 1335, 255}, Looks::drawn);
    makeLabel(window, QString::fromLatin1(shunt), highPass ? QStringLiteral("R") : QStringLiteral("C"),
              {node + 240, 3120, 1335, 255}, Looks::drawn);
}
} // namespace

frmfiltriBF::frmfiltriBF(State &) {
    design(QStringLiteral("FILTRI PER BF CON ATTENUAZIONE DI 6 dB PER OTTAVA"), 8010, 4935, Border::Sizable);
    addCommonControls(QStringLiteral("FREQUENZA DI TAGLIO in Hz"),
                      QStringLiteral(" VALORI AMMISSIBILI : da 10 Hz A 100 kHz"));
    auto *d = new Schematic(this);
    d->pen(Colours::black, 2);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("PASSA - ALTO"), {840, 1500, 2175, 255},
              Looks::title);
    // The high-pass cell starts at 240 and the low-pass cell at 4320. Their label names pair C1
    // with R1 and R2 with C2.
    drawRcCell(this, *d, 240, true, "lblC1", "lblR1", "Label3");
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("PASSA - BASSO"), {4920, 1500, 2175, 255},
              Looks::title);
    drawRcCell(this, *d, 4320, false, "lblR2", "lblC2", "Label4");
    // The capacitor labels of both cells show one capacitance and the resistor labels one
    // resistance, the values computed for the cut-off frequency.
    declareValues({"lblC1", "lblC2"}, {"lblR1", "lblR2"});
    makeCallSign(this, QStringLiteral("Label7"), {6840, 4440, 975, 255}, Looks::prompt);
}

frmfiltronotch::frmfiltronotch(State &) {
    design(QStringLiteral("FILTRO NOTCH PASSIVO PER BASSA FREQUENZA"), 7830, 5925, Border::Sizable);
    addCommonControls(QStringLiteral("FREQUENZA DA ELIMINARE in Hz"),
                      QStringLiteral(" FREQUENZE  AMMISSIBILI : da 10 Hz a 100 kHz"));

    // The resistive T above, the capacitive T below, both shunts meeting the
    // return line that runs between them.
    constexpr int upper = 2160, lower = 4080, ret = 3120, in = 960, out = 6720, mid = 3840;
    auto *d = new Schematic(this);
    d->pen(Colours::black, 2);
    // The input terminal sits on the return line, and a vertical bar at x 960 joins the upper and
    // lower Ts.
    d->terminal({360, ret}).line(405, ret, in, ret).line(in, upper, in, lower);
    d->line(out, upper, out, lower).line(out, ret, 7275, ret).terminal({7320, ret});
    d->dot({in, ret}).dot({out, ret}).dot({mid, upper}).dot({mid, lower});
    d->line(in, upper, 1440, upper).resistor({1440, upper}, {2640, upper}).line(2640, upper, 5040, upper);
    d->resistor({5040, upper}, {6240, upper}).line(6240, upper, out, upper);
    d->line(in, lower, 1680, lower).capacitor({1680, lower}, {2400, lower}).line(2400, lower, 5280, lower);
    d->capacitor({5280, lower}, {6000, lower}).line(6000, lower, out, lower);
    // The ground symbol hangs on a 240-long lead taken from the return line at x 4800.
    d->line(mid, ret, 4800, ret).line(4800, ret, 4800, ret + 240).ground({4800, ret + 240});
    // Two equal capacitors from the upper junction, two equal resistors from the lower one.
    d->line(mid, upper, mid, 2400).line(3480, 2400, 4200, 2400);
    d->capacitor({3480, 2400}, {3480, 2880}).capacitor({4200, 2400}, {4200, 2880});
    d->line(3480, 2880, 4200, 2880).line(mid, 2880, mid, ret);
    // The resistors' ends stand as far from the return line and the lower T
    // as the capacitors' from theirs, so that each joint's dot stands clear.
    constexpr int resistorsTop = 3330, resistorsBottom = 3870;
    d->line(mid, ret, mid, resistorsTop).line(3480, resistorsTop, 4200, resistorsTop);
    d->resistor({3480, resistorsTop}, {3480, resistorsBottom})
        .resistor({4200, resistorsTop}, {4200, resistorsBottom});
    d->line(3480, resistorsBottom, 4200, resistorsBottom).line(mid, resistorsBottom, mid, lower);
    // Both arms join the return line, and each pair joins its arm.
    for (const int y : {ret, 2400, 2880, resistorsTop, resistorsBottom})
        d->dot({mid, y});

    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("INPUT"), {120, 2760, 855, 255}, Looks::title);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("OUTPUT"), {6840, 2760, 975, 255}, Looks::title);
    const auto value = [this](const char *name, const char *mark, TwipRect r) {
        makeLabel(this, QString::fromLatin1(name), QString::fromLatin1(mark), r, Looks::drawn);
    };
    // The R labels of the resistive T sit above it and the C labels of the capacitive T below it.
    // lblc1 and lblr1 name the centre shunt pairs.
    value("lblr2", "R", {1440, 1800, 1335, 255});
    value("lblr3", "R", {5040, 1800, 1335, 255});
    value("lblc1", "C", {2160, 2520, 1335, 255});
    value("lblr1", "R", {2160, 3480, 1335, 255});
    value("lblc2", "C", {1440, 4440, 1335, 255});
    value("lblc3", "C", {5040, 4440, 1335, 255});
    // The capacitor labels and the resistor labels each read the single value that
    // cmdcalcola_Click writes.
    declareValues({"lblc1", "lblc2", "lblc3"}, {"lblr1", "lblr2", "lblr3"});
    makeCallSign(this, QStringLiteral("Label4"), {6720, 5520, 975, 255}, Looks::prompt);
}

// Both windows are added to the registry.
void registerAudioFilterWindows(FormRegistry &registry) {
    registry.add<frmfiltriBF>();
    registry.add<frmfiltronotch>();
}
