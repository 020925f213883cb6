/*
 * Builds the window that sizes the bias resistors of a common-emitter stage from supply, load,
 * gain and beta, and draws the stage beside its results. The constructor lays out the input rows,
 * the buttons, the empty result labels and the schematic, then declares through declareResults how
 * each result label formats what is written to it. The click handler parses the four fields,
 * passes them to commonEmitterBias and writes each result by label name, so the names in the
 * constructor and in cmdcalcola_Click have to agree. registerBiasWindows adds the window to the
 * registry.
 */
#include "active/bias.h"

#include "active/calc/bias.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

frmpolarizztransistor::frmpolarizztransistor(State &) {
    design(QStringLiteral("CALCOLO DELLE RESISTENZE DI POLARIZZAZIONE"), 10800, 7320);

    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("CALCOLO DELLE RESISTENZE DI POLARIZZAZIONE DI UNO STADIO PREAMPLIFICATORE CON "
                       "EMETTITORE COMUNE E SENZA CONDENSATORE IN PARALLELO A R4.  Applicando in parallelo "
                       "alla resistenza di emettitore un condensatore elettrolitico, il guadagno cresce di "
                       "circa 10 volte."),
        {240, 120, 10320, 735}, Looks::prompt);

    // Each row gives the field's name, its label's name and the label's text; makeInputRows stacks
    // them from top 1080 at a pitch of 480.
    static constexpr InputRow rows[] = {
        {"txtVcc", "Label12", "TENSIONE DI ALIMENTAZIONE Volt"},
        {"txtZC", "Label9", "RESISTENZA DI CARICO in Ohm"},
        {"txtguadagno", "Label10", "GUADAGNO PREVISTO"},
        {"txtbeta", "Label11", "BETA MEDIO DEL TRANSISTOR"},
    };
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 3495,
                                          .fieldLeft = 3840,
                                          .fieldWidth = 1335,
                                          .top = 1080,
                                          .pitch = 480,
                                          .fieldLook = Looks::plainField});
    // The fields are looked up by the names given in rows, so a renamed row must be renamed here
    // too.
    txtVcc = made.field("txtVcc");
    txtZC = made.field("txtZC");
    txtguadagno = made.field("txtguadagno");
    txtbeta = made.field("txtbeta");
    // Beta gets no default text, unlike the other three fields.
    txtVcc->setText(QStringLiteral("12"));
    txtZC->setText(QStringLiteral("47000"));
    txtguadagno->setText(QStringLiteral("10"));

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 3120, 2415, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("CMDESCI"), {2760, 3120, 2415, 495}, QStringLiteral("E S C I"),
                   Looks::button);

    // Results in the size of the drawing's values.
    auto resultLine = [this](const char *name, int left, int top, int width) {
        // Every result label starts empty and is filled only by the click handler, through the
        // format declared for its name below.
        makeLabel(this, QString::fromLatin1(name), QString(), {left, top, width, 255}, Looks::drawn);
    };
    resultLine("lblR1", 240, 3900, 5175);
    resultLine("lblR2", 240, 4260, 5175);
    resultLine("lblR3", 240, 4620, 5175);
    resultLine("lblR4", 240, 4980, 5175);
    // The stability line uses the warning look, not the drawn one, because it carries only the
    // excessive-gain message.
    makeLabel(this, QStringLiteral("lblstabilita"), QString(), {240, 5520, 5175, 255}, Looks::warning);
    // The operating-point column on the right steps down by 330 from 4560.
    resultLine("lblIc", 5640, 4560, 4935);
    resultLine("lblVc", 5640, 4890, 4935);
    resultLine("lblVe", 5640, 5220, 4935);
    resultLine("lblVb", 5640, 5550, 4935);
    resultLine("lblIb", 5640, 5880, 4935);
    resultLine("lblIp", 5640, 6210, 4935);
    resultLine("lblVbase", 5640, 6540, 4935);
    resultLine("lblZi", 5640, 6870, 4935);

    // The stage: divider R1-R2 on the base, R3 to the collector, R4 in the
    // emitter, C1 in and C2 out.
    auto *d = new Schematic(this);
    // The Vcc rail comes in at its terminal, as the signal does, and ends
    // where R3 takes it.
    d->pen(Colours::black).terminal({6645, 1320}).line(6690, 1320, 8100, 1320);
    // R1 runs from the rail to the base node at 2520, and R2 runs from there to ground.
    d->line(7200, 1320, 7200, 1560).resistor({7200, 1560}, {7200, 2280}).line(7200, 2280, 7200, 2760);
    d->line(7200, 2760, 7200, 3000).resistor({7200, 3000}, {7200, 3720}).line(7200, 3720, 7200, 3960);
    d->ground({7200, 3960});
    // The input terminal and C1 feed the base node, and the line goes on to the transistor's base.
    d->terminal({6240, 2520}).line(6285, 2520, 6360, 2520).capacitor({6360, 2520}, {6960, 2520});
    d->line(6960, 2520, 7650, 2520);
    // C2 leaves from the collector, below R3's zig-zag.
    constexpr int collector = 2040;
    // The dots mark the junctions: the base node, R1's top on the rail, and the collector where C2
    // leaves.
    d->dot({7200, 2520}).dot({7200, 1320}).dot({8100, collector});
    d->transistor({7800, 2520});
    // R3 hangs from the rail down to the collector.
    d->line(8100, 1320, 8100, 1380).resistor({8100, 1380}, {8100, 1920}).line(8100, 1920, 8100, 2190);
    d->line(8100, collector, 8520, collector).capacitor({8520, collector}, {9120, collector});
    d->line(9120, collector, 9435, collector).terminal({9480, collector});
    // R4 runs from the emitter to ground, with no capacitor across it.
    d->line(8100, 2850, 8100, 3000).resistor({8100, 3000}, {8100, 3720}).line(8100, 3720, 8100, 3960);
    d->ground({8100, 3960});

    // The part names sit beside the parts drawn above, so moving a part means moving its label.
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("R1"), {6780, 1800, 375, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("R2"), {6780, 3240, 375, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("R3"), {8280, 1560, 375, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("R4"), {8280, 3240, 375, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("C1"), {6240, 2100, 735, 255}, Looks::prompt);
    // Above C2's plates, clear of R3's name.
    makeLabel(this, QStringLiteral("Label7"), QStringLiteral("C2"), {8700, 1500, 735, 255}, Looks::prompt);
    // Label8 also takes a result: the click rewrites it as the typed supply followed by "V".
    makeLabel(this, QStringLiteral("Label8"), QStringLiteral("Vcc"), {5640, 1200, 915, 255}, Looks::prompt);

    // Whole ohms with grouping: R2 and R3 go on as the window shows them.
    static constexpr const char *ohms = "####,###";
    // Each row ties a label to a template whose %1 takes the written value through its figure
    // format. Label6 and Label7 have no placeholder and always show their fixed "1 uF".
    static constexpr ResultRow resultRows[] = {
        {"lblR1", "IL VALORE DI R1 E' %1 OHM", {figure::size("####,### ")}},
        {"lblR2", "IL VALORE DI R2 E' %1 OHM", {figure::size(ohms)}},
        {"lblR3", "IL VALORE DI R3 E' %1 OHM", {figure::size(ohms)}},
        {"lblR4", "IL VALORE DI R4 E' %1 OHM", {figure::size(0).plain()}},
        {"lblstabilita", "%1", {figure::word()}},
        {"Label8", "%1 V", {figure::typed()}},
        {"lblIc", "Corrente di collettore %1 mA", {figure::reading("#0.###")}},
        // What a meter between collector and ground reads.
        {"lblVc", "Tensione collettore %1 Volt", {figure::reading("#0.##")}},
        {"lblVe", "Tensione emettitore %1 Volt", {figure::reading("#0.##")}},
        {"lblVb", "Tensione di base %1 Volt", {figure::reading("#0.##")}},
        {"lblIb", "Corrente di base %1 mA", {figure::reading("#0.####")}},
        {"lblIp", "Corrente di polarizzazione %1 mA", {figure::reading("#0.##")}},
        {"lblVbase", "max segnale applicabile %1 Volt", {figure::reading("#0.##")}},
        {"lblZi", "Impedenza di ingresso %1 Ohm", {figure::size("###,###")}},
        {"Label6", "1 uF"},
        {"Label7", "1 uF"},
    };
    // The formats must be declared before the click handler's results() writes to these names.
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

// With the defaults and a beta of 100: R3 = 23500, R4 = 2350, Ic = 6 / 25850 A ≈ 0.232 mA, Vc ≈
// 6.55 V, Ve ≈ 0.55 V, Vb ≈ 1.20 V, R2 = 23500 and R1 ≈ 212 k.
void frmpolarizztransistor::cmdcalcola_Click() {
    const double vcc = parseLeadingNumber(txtVcc->text());
    const double load = parseLeadingNumber(txtZC->text());
    const double gain = parseLeadingNumber(txtguadagno->text());
    const double beta = parseLeadingNumber(txtbeta->text());
    const CommonEmitterBias b = commonEmitterBias(vcc, load, gain, beta);
    // Each refusal returns before any result is written. R4 overflowing comes from the load over
    // the gain, so that case points at the load field.
    if (b.verdict == Verdict::NoSolution) return refuse(txtZC, Messages::impossibleCalculation);
    if (b.verdict == Verdict::TooSmall) return refuse(txtVcc, Messages::impossibleCalculation);
    // Any other verdict that is not Computed, such as an input of 0 or below, is reported as
    // missing data.
    if (b.verdict != Verdict::Computed) return refuse(txtVcc, Messages::missingData);
    ResultLines &r = results();
    // The empty string clears a warning left by an earlier gain above 20.
    r.write("lblstabilita", b.excessiveGain ? "GUADAGNO ECCESSIVO" : "");
    r.write("lblR1", b.r1);
    r.write("lblR2", b.r2);
    r.write("lblR3", b.r3);
    r.write("lblR4", b.r4);
    r.write("Label8", vcc);
    r.write("lblIc", b.collectorMilliamps);
    r.write("lblVc", b.collectorVolts);
    r.write("lblVe", b.emitterVolts);
    r.write("lblVb", b.baseVolts);
    r.write("lblIb", b.baseMilliamps);
    r.write("lblIp", b.dividerMilliamps);
    r.write("lblVbase", b.largestInputVolts);
    r.write("lblZi", b.inputOhms);
    // Written with no value, these labels show their declared fixed text.
    r.write("Label6");
    r.write("Label7");
}

void registerBiasWindows(FormRegistry &registry) {
    registry.add<frmpolarizztransistor>();
}
