/*
 * Builds the two constant-k notch filter windows, intermediate and audio, from one class that
 * differs only by band: title, input units, some label names, formats and notes. The constructor
 * draws a T section and a pi section side by side on one schematic and declares the band's result
 * rows. In both sections each series arm is a coil with a capacitor across it, and each shunt arm
 * is a capacitor in series with a coil to ground. The compute handler gets L1, C1, L2, C2 and q
 * from constantKNotch and writes nine derived values in the order of those rows.
 */
#include "filters/notchfilters.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "filters/calc/notchfilters.h"

#include <span>

// ---------------------------------------------------------------------------

namespace {
// Shared vertical positions: the signal wire of both drawings, and the foot of every shunt arm.
constexpr int wireY = 1800, groundY = 4800;

// The drawing's values, the T form's then the pi form's, in the same order in
// both windows. The audio window shows its coils in millihenry where they are
// large, its series capacitors in microfarad, and names its pi shunt labels
// without an index.
constexpr ResultRow intermediateRows[] = {
    {"lbltl1", "%1 \u00b5H x 2", {figure::size(2).part()}},   // L1 / 2
    {"lbltc1_0", "%1 pF", {figure::size(2).part()}},          // 2 C1
    {"lbltc1_1", "%1 pF", {figure::size(2).part()}},          // 2 C1
    {"lbltc2", "%1 pF", {figure::size(2).part()}},            // C2
    {"lbltl2", "%1 \u00b5H", {figure::size(1).part()}},       // L2
    {"lblpl1", "%1 \u00b5H", {figure::size(2).part()}},       // L1
    {"lblpc1", "%1 pF", {figure::size(2).part()}},            // C1
    {"lblpl2_0", "%1 \u00b5H x 2", {figure::size(2).part()}}, // 2 L2
    {"lblpc2_0", "%1 pF x 2", {figure::size(2).part()}},      // C2 / 2
};
constexpr ResultRow audioRows[] = {
    {"lbltl1", "%1 \u00b5H  x 2", {figure::size(2).part()}}, // L1 / 2
    {"lbltc1_0", "%1 \u00b5F", {figure::size(2).part()}},    // 2 C1
    {"lbltc1_1", "%1 \u00b5F", {figure::size(2).part()}},    // 2 C1
    {"lbltc2", "%1 pF", {figure::size(2).part()}},           // C2
    {"lbltl2", "%1 mH", {figure::size(2).part()}},           // L2
    {"lblpl1", "%1 \u00b5H", {figure::size(1).part()}},      // L1
    {"lblpc1", "%1 \u00b5F", {figure::size(2).part()}},      // C1
    {"lblpl2", "%1 mH x 2", {figure::size(2).part()}},       // 2 L2
    {"lblpc2", "%1 pF x 2", {figure::size(1).part()}},       // C2 / 2
};
// Both tables hold nine rows in the same order as the values array in the compute handler, which
// pairs row i with value i. A row added, dropped or moved in only one place shifts every later
// label.
std::span<const ResultRow> rowsOf(NotchBand band) {
    return band == NotchBand::Audio ? std::span<const ResultRow>(audioRows)
                                    : std::span<const ResultRow>(intermediateRows);
}

// A coil on the wire from x1 to x2 with a capacitor below it across the same nodes.
void coilWithCapacitorUnder(Schematic &d, int x1, int x2) {
    // The capacitor hangs 720 below the wire and is 360 wide, centred between the nodes. For 1080
    // to 2640 the middle is 1860 and the plates run from 1680 to 2040.
    const int under = wireY + 720, mid = (x1 + x2) / 2;
    d.dot({x1, wireY}).dot({x2, wireY});
    d.coil({x1 + 120, wireY}, {x2 - 120, wireY}, 5)
        .line(x1, wireY, x1 + 120, wireY)
        .line(x2 - 120, wireY, x2, wireY);
    d.line(x1, wireY, x1, under).line(x2, wireY, x2, under);
    d.line(x1, under, mid - 180, under)
        .capacitor({mid - 180, under}, {mid + 180, under})
        .line(mid + 180, under, x2, under);
}

// A capacitor in series with a coil from the wire to ground.
void shuntArm(Schematic &d, int x) {
    d.dot({x, wireY});
    // From the wire the arm drops to 2880, crosses the capacitor to 3480 and goes on to 3720 where
    // the coil starts. The coil ends at 4440, and a lead reaches ground at 4800.
    d.line(x, wireY, x, 2880).capacitor({x, 2880}, {x, 3480}).line(x, 3480, x, 3720);
    d.coil({x, 3720}, {x, 4440}, 4).line(x, 4440, x, groundY).ground({x, groundY});
}
} // namespace

NotchWindow::NotchWindow(NotchBand band) : m_band(band) {
    // af is true for the intermediate band. It picks the title, the red range note, the pi shunt
    // label names, the input prompts and the decimal hint.
    const bool af = band == NotchBand::Intermediate;
    design(af ? QStringLiteral("FILTRO NOTCH PASSIVO PER MEDIA FREQUENZA")
              : QStringLiteral(
                    "FILTRO NOTCH PASSIVO PER BASSA FREQUENZA            TIPICAMENTE PER FREQUENZE AUDIO"),
           11805, 8895, Border::Sizable);

    if (af)
        makeLabel(this, QStringLiteral("Label7"),
                  QStringLiteral("TIPICAMENTE IL CAMPO DI UTILIZZO NON SUPERA I 500 kHz"),
                  {240, 120, 11325, 255},
                  {.family = SansSerif,
                   .points = 9.75,
                   .bold = true,
                   .fore = Colours::red,
                   .align = Qt::AlignHCenter | Qt::AlignTop});

    auto *d = new Schematic(this);
    d->pen(Colours::black, 2);
    // T form: two series arms, the shunt arm from their junction.
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("FILTRO NOTCH TIPO T"), {1320, 600, 3255, 255},
              Looks::title);
    d->terminal({480, wireY}).line(525, wireY, 1080, wireY);
    // T section: input at 480, series arms at 1080–2640 and 3480–5040, output at 5520. The shunt
    // arm at 3060 sits midway in the gap between the arms.
    coilWithCapacitorUnder(*d, 1080, 2640);
    d->line(2640, wireY, 3480, wireY);
    coilWithCapacitorUnder(*d, 3480, 5040);
    d->line(5040, wireY, 5475, wireY).terminal({5520, wireY});
    shuntArm(*d, 3060);
    makeLabel(this, QStringLiteral("lbltl1"), QString(), {1440, 1200, 3255, 255},
              withAlign(Looks::drawn, Qt::AlignHCenter));
    makeLabel(this, QStringLiteral("lbltc1_0"), QString(), {960, 2760, 1815, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lbltc1_1"), QString(), {3480, 2760, 1815, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lbltc2"), QString(), {3360, 3060, 1935, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lbltl2"), QString(), {3360, 3960, 1935, 255}, Looks::drawn);

    // Pi form: the series arm, a shunt arm at each end.
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("FILTRO NOTCH TIPO PI GRECO"),
              {7080, 600, 3735, 255}, Looks::title);
    d->terminal({6240, wireY}).line(6285, wireY, 7920, wireY);
    // Pi section: input at 6240, a single series arm at 7920–9840, output at 11280, with shunt
    // arms at 7080 and 10680 on either side.
    coilWithCapacitorUnder(*d, 7920, 9840);
    d->line(9840, wireY, 11235, wireY).terminal({11280, wireY});
    shuntArm(*d, 7080);
    shuntArm(*d, 10680);
    makeLabel(this, QStringLiteral("lblpl1"), QString(), {7920, 1200, 1935, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lblpc1"), QString(), {7920, 2760, 1935, 255}, Looks::drawn);
    // The pi shunt labels take an _0 suffix only in the intermediate window. These names must
    // match the controls named in the band's row table.
    makeLabel(this, af ? QStringLiteral("lblpc2_0") : QStringLiteral("lblpc2"), QString(),
              {7560, 3060, 2895, 255}, Looks::drawn);
    makeLabel(this, af ? QStringLiteral("lblpl2_0") : QStringLiteral("lblpl2"), QString(),
              {7560, 3960, 2895, 255}, Looks::drawn);
    declareResults(rowsOf(band));

    // The impedance row has a limit note in both windows; the upper-frequency row has one only in
    // the audio window.
    const InputRow rows[] = {
        {"txtr", "Label2", af ? "IMPEDENZA FILTRO IN OHM" : "IMPEDENZA FILTRO IN OHMS", "MAX 600 OHMS"},
        {"txtf1", "Label3", af ? "FREQUENZA MINORE in KiloHertz" : "FREQUENZA MINORE IN HERTZ"},
        {"txtf2", "Label4", af ? "FREQUENZA MAGGIORE in KiloHertz" : "FREQUENZA MAGGIORE IN HERTZ",
         af ? nullptr : "MAX 600 KHz"}};
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 3855,
                                          .fieldLeft = 4200,
                                          .fieldWidth = 1215,
                                          .top = 5520,
                                          .pitch = 600,
                                          .labelLook = Looks::title,
                                          .fieldLook = Looks::plainField});
    txtr = made.field("txtr");
    txtf1 = made.field("txtf1");
    txtf2 = made.field("txtf2");
    txtr->setText(QStringLiteral("50"));
    if (af) makeDecimalHint(this, QStringLiteral("Label6"), {240, 7680, 6615, 255});

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("C A L C O L A"),
                                  {6240, 5520, 2535, 495});
    auto *cmdchiamabobine = makeButton(this, QStringLiteral("cmdchiamabobine"),
                                       QStringLiteral("COSTRUZIONE BOBINE"), {6240, 6120, 2535, 495});
    makeExitButton(this, QStringLiteral("cmdchiudi"), {6240, 6720, 2535, 495}, QStringLiteral("C H I U D I"));

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
}

void NotchWindow::cmdcalcola_Click() {
    const ConstantKNotch r =
        constantKNotch(m_band, parseLeadingNumber(txtr->text()), parseLeadingNumber(txtf1->text()),
                       parseLeadingNumber(txtf2->text()));
    // Missing data and swapped edge frequencies are both refused at the lower-frequency field,
    // each with its own message.
    if (r.verdict == Verdict::MissingData) return refuse(txtf1, Messages::missingData);
    if (r.verdict == Verdict::Inverted) return refuse(txtf1, QStringLiteral("FREQUENZE INVERTITE"));
    // The T drawing has two series arms and the pi drawing two shunt arms, so each part is scaled.
    // Each T series coil is L1/2 and each T series capacitor 2·C1; each pi shunt coil is 2·L2 and
    // each pi shunt capacitor C2/2. With L1 = 10 and C2 = 100, the labels read 5 µH x 2 and 50 pF
    // x 2.
    const double values[] = {r.l1 / 2, 2 * r.c1, 2 * r.c1, r.c2, r.l2, r.l1, r.c1, 2 * r.l2, r.c2 / 2};
    const std::span<const ResultRow> rows = rowsOf(m_band);
    // The computed q goes to the result lines before any value is written.
    results().designedAtQ(r.q);
    for (size_t i = 0; i < rows.size(); ++i)
        results().write(rows[i].control, values[i]);
}

void NotchWindow::cmdchiamabobine_Click() {
    // Opens the coil-building window as a companion of this one.
    openCompanion(QStringLiteral("frmbobine"), {180, 250}, {8000, 6250}, Placing::AfterShowing);
}

// Registers both band windows; each constructor only chooses its band.
void registerNotchFilterWindows(FormRegistry &registry) {
    registry.add<frmnotchaf>();
    registry.add<frmnotchbf>();
}
