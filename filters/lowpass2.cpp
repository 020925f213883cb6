/*
 * Builds the window for an LC low-pass pi section whose series coil is bridged by a capacitor,
 * with a shunt capacitor to ground at each end. The constructor draws the schematic, creates the
 * empty value labels, declares how each label is formatted, then makes the two input rows and the
 * buttons and wires their clicks. The compute handler passes the typed impedance and cutoff
 * frequency to bridgedLowPass and writes the coil, bridge and shunt values and the impedance into
 * labels by name, so those names must match the declared result rows.
 */
#include "filters/lowpass2.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/printing.h"
#include "common/schematic.h"
#include "filters/calc/lowpass2.h"

frmpassabasso2::frmpassabasso2(State &) {
    design(QStringLiteral("ALTRO FILTRO \"  L C  \" PASSA BASSO"), 10125, 9060, Border::Sizable);

    // The coil with its bridging capacitor below, a shunt capacitor at each end.
    constexpr int wire = 1680, left = 2640, right = 7080, bridge = 2880, earth = 4680;
    // Coordinates are in the form's design units. The coil takes the wire from left + 720 to right
    // − 720, which is 3360 to 6360, and short leads join it to the two junctions.
    auto *d = new Schematic(this);
    d->pen(Colours::black, 2);
    d->terminal({960, wire}).line(1005, wire, left, wire);
    d->coil({left + 720, wire}, {right - 720, wire}, 6).line(left, wire, left + 720, wire);
    d->line(right - 720, wire, right, wire).line(right, wire, 9075, wire).terminal({9120, wire});
    d->line(left, wire, left, bridge).line(right, wire, right, bridge);
    // The bridging capacitor sits at y = 2880 with plates from 4620 to 5100. Wires join it to the
    // verticals at left and right, so it lies across the same two nodes as the coil.
    d->line(left, bridge, 4620, bridge)
        .capacitor({4620, bridge}, {5100, bridge})
        .line(5100, bridge, right, bridge);
    d->dot({left, wire}).dot({right, wire}).dot({left, bridge}).dot({right, bridge});
    // Each shunt leg runs down from the bridge line through a capacitor spanning 3480 to 4080,
    // then on to the ground symbol at 4680.
    d->line(left, bridge, left, 3480).capacitor({left, 3480}, {left, 4080}).line(left, 4080, left, earth);
    d->line(right, bridge, right, 3480)
        .capacitor({right, 3480}, {right, 4080})
        .line(right, 4080, right, earth);
    d->ground({left, earth}).ground({right, earth});

    makeLabel(this, QStringLiteral("lblzin"), QStringLiteral("INPUT"), {600, 1200, 1680, 255}, Looks::result);
    makeLabel(this, QStringLiteral("lblzout"), QStringLiteral("OUTPUT"), {8400, 1200, 1680, 255},
              Looks::result);
    makeLabel(this, QStringLiteral("lbll"), QString(), {4080, 1080, 1935, 255}, Looks::result);
    makeLabel(this, QStringLiteral("lblc1"), QString(), {4080, 3240, 1935, 255}, Looks::result);
    makeLabel(this, QStringLiteral("lblc2a"), QString(), {720, 3660, 1815, 255}, Looks::result);
    makeLabel(this, QStringLiteral("lblc2b"), QString(), {7320, 3660, 1815, 255}, Looks::result);
    // The bridging capacitor keeps its grouping and decimal, the shunt ones
    // are plain; the ends show the impedance typed.
    static constexpr ResultRow resultRows[] = {
        {"lbll", "%1 \u00b5H", {figure::size(3).part().noQ(NoQ::Broadband)}},
        {"lblc1", "%1 pF", {figure::size(1).part().noQ(NoQ::Broadband)}},
        {"lblc2a", "%1 pF", {figure::size(1).plain().part().noQ(NoQ::Broadband)}},
        {"lblc2b", "%1 pF", {figure::size(1).plain().part().noQ(NoQ::Broadband)}},
        {"lblzin", "%1 OHM", {figure::typed()}, nullptr, Cleared::Restored},
        {"lblzout", "%1 OHM", {figure::typed()}, nullptr, Cleared::Restored},
    };
    // Registers the row formats under the label names made above; the compute handler writes by
    // these same names.
    declareResults(resultRows);

    const InputRow rows[] = {{"txtimpedenza", "Label2", "IMPEDENZA INPUT = OUTPUT in OHM"},
                             {"txtf", "Label3", "FREQUENZA DI TAGLIO in MHz"}};
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 600,
                                          .labelWidth = 4335,
                                          .fieldLeft = 5040,
                                          .fieldWidth = 1215,
                                          .top = 5640,
                                          .pitch = 600,
                                          .labelLook = Looks::title,
                                          .fieldLook = Looks::plainField});
    txtimpedenza = made.field("txtimpedenza");
    txtf = made.field("txtf");
    // Only the impedance field gets a starting value, 50 ohm.
    txtimpedenza->setText(QStringLiteral("50"));

    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {600, 7080, 2055, 495});
    auto *cmdchiamabobine = makeButton(this, QStringLiteral("cmdchiamabobine"),
                                       QStringLiteral("COSTRUZIONE BOBINE"), {2880, 7080, 2295, 495});
    auto *cmdstampa =
        makeButton(this, QStringLiteral("cmdstampa"), QStringLiteral("STAMPA SCHEDA"),
                   {5400, 7080, 2055, 495}, {.tip = QStringLiteral("IMPOSTA STAMPANTE IN ORIZZONTALE")});
    makeExitButton(this, QStringLiteral("cmdchiudi"), {7680, 7080, 1815, 495}, QStringLiteral("CHIUDI"));
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("ARROTONDARE I CONDENSATORI SEMPRE PER DIFETTO"),
              {600, 8160, 8895, 255}, Looks::warning);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
    onClick(this, cmdstampa, [this] { cmdstampa_Click(); });
}

void frmpassabasso2::cmdcalcola_Click() {
    const double z = parseLeadingNumber(txtimpedenza->text());
    const BridgedLowPass r = bridgedLowPass(z, parseLeadingNumber(txtf->text()));
    // Missing data is reported at the impedance field. Any other verdict that is not Computed
    // returns without writing anything.
    if (r.verdict == Verdict::MissingData) return refuse(txtimpedenza, Messages::missingData);
    if (r.verdict != Verdict::Computed) return;
    ResultLines &out = results();
    out.write("lbll", r.microhenries);
    out.write("lblc1", r.bridge);
    // The section is symmetric, so one shunt value fills both end labels. The end labels then
    // repeat the impedance as typed, not a computed figure.
    out.write("lblc2a", r.shunt);
    out.write("lblc2b", r.shunt);
    out.write("lblzin", z);
    out.write("lblzout", z);
}

void frmpassabasso2::cmdchiamabobine_Click() {
    // Opens the coil-building window by its registered name, without blocking this one.
    Forms::open(QStringLiteral("frmbobine"), Mode::Modeless);
}

void frmpassabasso2::cmdstampa_Click() {
    // Prints an image of this window; the button's tip asks for landscape orientation.
    printWindowImage(this);
}

// Adds this window type to the registry.
void registerLowPass2Windows(FormRegistry &registry) {
    registry.add<frmpassabasso2>();
}
