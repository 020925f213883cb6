/*
 * Builds two antenna windows. The first is a ground plane with its base grounded and a gamma-match
 * feed, recomputed from the frequency as it is typed. The second gives the capacitance to ground
 * of a vertical conductor, computed on CALCOLA from its length, its diameter and, when raised, its
 * height. Each constructor lays out fields and result labels, plus a schematic for the ground
 * plane, then declares result rows keyed by label name. The handlers pass the parsed text to
 * groundPlaneGamma or verticalCapacitance and write the returned figures through results(). In the
 * ground plane, emptyResults is the one clearing path, and it keeps the construction note once the
 * note has been shown.
 */
#include "antennas/groundplane.h"

#include "antennas/calc/groundplane.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

// ---------------------------------------------------------------------------
// Ground plane with gamma match

frmgpgamma::frmgpgamma(State &) {
    design(QStringLiteral("GROUND PLANE CON GAMMA MATCH E BASE A TERRA"), 10320, 6360);

    makeLabel(this, QStringLiteral("Label7"), QStringLiteral("FREQUENZA in MHz :"), {240, 330, 2400, 255},
              withTip(Looks::prompt, QStringLiteral("da 1.5 a 500 MHz")));
    txtf = makeField(
        this, QStringLiteral("txtf"), {2640, 240, 1335, 405},
        withTip(Looks::blueField, QStringLiteral("separare i decimali con il punto del tastierino")));

    // Five result labels are stacked 480 apart, at y 1080, 1560, 2040, 2520 and 3000; their names
    // must match the result rows declared below.
    const char *lines[] = {"lblstilo", "lblradiali", "lblgamma", "lbldistanza", "lblvariabile"};
    for (int i = 0; i < 5; ++i)
        makeLabel(this, QString::fromLatin1(lines[i]), QString(), {240, 1080 + i * 480, 5775, 300},
                  Looks::result);

    // Hidden at every opening, shown with the first dimensions.
    lbletichetta =
        makeLabel(this, QStringLiteral("lbletichetta"), QString(), {240, 3600, 5775, 780}, Looks::hint);
    lbletichetta->hide();

    makeExitButton(this, QStringLiteral("cmdesci"), {240, 5520, 2055, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeCallSign(this, QStringLiteral("Label8"), {4800, 5640, 1215, 255});

    // The radiator grounded at its base, the gamma rod beside it joined by
    // the sliding bridge, the variable capacitor at the feed, the radials
    // drooping from the base, and the earth under the base between them.
    auto *drawing = new Schematic(this);
    // The radiator runs at x 7800 from 480 to 4560. The gamma rod stands 360 to its right, from
    // the bridge at 2640 down to the capacitor's top at 4080, which puts capMiddle at 4320.
    constexpr int radiator = 7800, gammaX = 8160, top = 480, base = 4560, bridge = 2640;
    constexpr int capTop = 4080, capMiddle = (capTop + base) / 2, earth = 5280;
    drawing->pen(Colours::black, 4).line(radiator, top, radiator, base);
    drawing->pen(Colours::darkBlue, 3).line(gammaX, bridge, gammaX, capTop);
    // The bridge joins the radiator and the rod at 2640, and a dot marks where it touches the
    // radiator.
    drawing->pen(Colours::black, 3).line(radiator, bridge, gammaX, bridge);
    drawing->pen(Colours::black).dot({radiator, bridge}, Schematic::TubeDotRadius);
    drawing->pen(Colours::black, 2).capacitor({gammaX, capTop}, {gammaX, base});
    // The arrow across the plates that makes it a variable one.
    {
        // The arrow's stroke crosses the plates from (7950, 4500) to (8400, 4050), and its head is
        // a corner drawn at (8400, 4050).
        Schematic::Sketch arrow(*drawing);
        drawing->pen(Colours::black, 1)
            .line(gammaX - 210, capMiddle + 180, gammaX + 240, capMiddle - 270)
            .polyline({{gammaX + 120, capMiddle - 270},
                       {gammaX + 240, capMiddle - 270},
                       {gammaX + 240, capMiddle - 150}});
    }
    // The feed's hot terminal after the capacitor; its return terminal,
    // below, goes to ground as the radials do.
    constexpr int terminals = 9600, feedReturn = base + 180;
    // The hot lead stops 45 short of the terminal's centre at 9600. The return's lead starts 45
    // below its terminal's centre at 4740 and ends on the ground symbol at 4860.
    drawing->pen(Colours::black)
        .line(gammaX, base, terminals - 45, base)
        .terminal({terminals, base})
        .terminal({terminals, feedReturn})
        .line(terminals, feedReturn + 45, terminals, feedReturn + 120)
        .ground({terminals, feedReturn + 120});
    // The radials fall in mirrored pairs about the radiator: 1800 to either side ending at 5160,
    // and 960 to either side ending at 5520.
    drawing->pen(Colours::darkGreen, 3)
        .line(radiator, base, 6000, 5160)
        .line(radiator, base, 9600, 5160)
        .line(radiator, base, 6840, 5520)
        .line(radiator, base, 8760, 5520);
    // The radiator's tip and each radial's tip are marked as open ends.
    drawing->openEnd({radiator, top}, QStringLiteral("the radiator's tip"));
    for (const QPoint tip : {QPoint(6000, 5160), QPoint(9600, 5160), QPoint(6840, 5520), QPoint(8760, 5520)})
        drawing->openEnd(tip, QStringLiteral("a radial's tip"));
    // The base is wired down to the earth symbol at 5280, and the dot marks the joint where the
    // radiator, the radials and the earth lead meet.
    drawing->pen(Colours::black).line(radiator, base, radiator, earth).ground({radiator, earth});
    drawing->dot({radiator, base}, Schematic::TubeDotRadius);
    const QString adjust = QStringLiteral("aggiustare la lunghezza in fase di taratura");
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("radiatore"), {6600, 1200, 1095, 255},
              withTip(Looks::prompt, adjust));
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("gamma"), {8400, 3240, 855, 255},
              withTip(Looks::prompt, adjust));
    makeLabel(this, QStringLiteral("Label9"), QStringLiteral("ponticello"), {8400, 2520, 1215, 255},
              withTip(Looks::prompt, QStringLiteral("individuare sperimentalmente la posizione")));
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("cond.  variabile"), {8520, 4080, 1695, 255},
              withTip(Looks::prompt, QStringLiteral("può essere realizzata in cavo coassiale")));
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("radiali"), {5280, 5280, 855, 255},
              withTip(Looks::prompt, QStringLiteral("occorrono non meno di 4 radiali")));
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("massa"),
              {radiator - 300, earth + 180, 735, 255},
              withTip(Looks::prompt, QStringLiteral("radiatore e radiali sono a massa con la calza")));

    // Whole centimetres, rounded down; the spacing and the capacitor are the band's.
    static constexpr ResultRow resultRows[] = {
        {"lblstilo", "LO STILO VERTICALE E' LUNGO cm. : %1", {figure::size(0).plain()}},
        {"lblradiali", "OGNI RADIALE E' LUNGO cm. : %1", {figure::size(0).plain()}},
        {"lblgamma", "IL GAMMA-MATCH E' LUNGO cm. : %1", {figure::size(0).plain().part()}},
        {"lbldistanza", "IL GAMMA - MATCH E'  DISTANTE cm. : %1", {figure::size(0).plain()}},
        {"lblvariabile",
         "IL CONDENSATORE VARIABILE E' pF : %1",
         {figure::size(0).plain().coarse(Coarse::TableValue)}},
        {"lbletichetta",
         "IL GAMMA E' COSTITUITO DA UN TUBO DI 12 mm   IL VARIABILE PUO' ESSERE REALIZZATO CON CAVO "
         "COASSIALE SENZA CALZA INSERITO NEL TUBO PER UNA LUNGHEZZA OPPORTUNA",
         {},
         nullptr,
         Cleared::Hidden},
    };
    declareResults(resultRows);

    // The second callback is emptyResults rather than a plain clear, so clearing the frequency
    // also keeps the note.
    onLiveChange(
        this, txtf, [this] { txtf_Change(); }, [this] { emptyResults(); });
}

void frmgpgamma::emptyResults() {
    // Every clear sends the focus back to the frequency field.
    txtf->setFocus();
    // The note, once shown, stays until the window closes.
    const bool noted = lbletichetta->isVisibleTo(this);
    // clear() hides the note along with the figures, since its row is Cleared::Hidden. Its
    // visibility is therefore read first and the note is rewritten afterwards; that write carries
    // no figure, only the row's fixed text.
    results().clear();
    if (noted) results().write("lbletichetta");
}

void frmgpgamma::txtf_Change() {
    const GroundPlaneGamma g = groundPlaneGamma(parseLeadingNumber(txtf->text()));
    // An out-of-range frequency takes the same path as an empty field: the figures are cleared,
    // and the note stays if it is already showing.
    if (!g.inRange) return emptyResults();
    ResultLines &r = results();
    r.write("lblstilo", g.radiatorCm);
    r.write("lblradiali", g.radialCm);
    r.write("lblgamma", g.gammaCm);
    r.write("lbldistanza", g.spacingCm);
    r.write("lblvariabile", g.capacitorPf);
    // Showing the note here is what makes emptyResults keep it from then on.
    r.write("lbletichetta");
}

// ---------------------------------------------------------------------------
// Vertical antenna capacitance

frmcapantvert::frmcapantvert(State &) {
    design(QStringLiteral("CAPACITA'  RIFERITA ALLA TERRA DI UN' ANTENNA VERTICALE"), 8400, 5160);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("POSIZIONE DELL'ANTENNA "),
                             {240, 120, 7920, 1095}, Looks::prompt);
    // Index 0 is a ground-mounted antenna and index 1 a raised one; Option1_Click tests for 1.
    Option1.add(Frame1, 0, QStringLiteral("SISTEMATA A TERRA"), {240, 360, 3495, 375}, Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("SISTEMATA IN POSIZIONE ELEVATA"), {3960, 360, 3735, 375},
                Looks::prompt);

    const InputRow rows[] = {{"txtlunghezza", "Label4", "LUNGHEZZA DELL'ANTENNA in mt."},
                             {"txtdiametro", "Label5", "DIAMETRO MEDIO DELL'ANTENNA in mm."},
                             {"txtdistanza", "lbldistanza", "DISTANZA DALLA TERRA in mt."}};
    // The rows sit at 1470, 2070 and 2670. The third, the height, is built like the others and
    // then hidden.
    const auto made = makeInputRows(this, rows,
                                    {.labelLeft = 240,
                                     .labelWidth = 4575,
                                     .fieldLeft = 5040,
                                     .fieldWidth = 1455,
                                     .top = 1470,
                                     .pitch = 600,
                                     .fieldHeight = 405,
                                     .labelDrop = 90,
                                     .fieldLook = Looks::blueField});
    txtlunghezza = made.field("txtlunghezza");
    txtdiametro = made.field("txtdiametro");
    txtdistanza = made.field("txtdistanza");
    // The height and its prompt show only for a raised antenna.
    lbldistanza = made.prompt("lbldistanza");
    // Both are hidden at opening to match raised, which starts false; Option1_Click keeps the two
    // in step.
    lbldistanza->hide();
    txtdistanza->hide();

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 3360, 2055, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {2520, 3360, 2055, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeLabel(this, QStringLiteral("lblcapacita"), QString(), {240, 4200, 7920, 375}, Looks::result);
    static constexpr ResultRow resultRows[] = {
        {"lblcapacita",
         "LA CAPACITA'  DELL'ANTENNA E'  %1 pF",
         {figure::size(1).plain().part().noQ(NoQ::Lone)}},
    };
    // The capacitance line is tied to the three input fields through clearedBy.
    declareResults(resultRows).clearedBy(made.fields);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmcapantvert::Option1_Click(int index) {
    // Any choice clears the result, since a figure worked out for one position does not hold for
    // the other.
    results().clear();
    raised = index == 1;
    txtdistanza->setVisible(raised);
    lbldistanza->setVisible(raised);
}

void frmcapantvert::cmdcalcola_Click() {
    // A conductor hardly longer than it is thick has no capacitance to give,
    // and the height only ever adds to the length's share: the length is the
    // measure to mend.
    faultCursor(txtlunghezza);
    // The height is parsed even when its field is hidden; raised tells verticalCapacitance whether
    // it counts.
    const VerticalCapacitance c =
        verticalCapacitance(parseLeadingNumber(txtlunghezza->text()), parseLeadingNumber(txtdiametro->text()),
                            raised, parseLeadingNumber(txtdistanza->text()));
    // Missing data is reported on the height field when the calculation names the height as its
    // cause, and on the length field otherwise. A Silent verdict returns and writes nothing.
    if (c.verdict == Verdict::MissingData)
        return refuse(c.at == VerticalCapacitance::Input::Height ? txtdistanza : txtlunghezza,
                      Messages::missingData);
    if (c.verdict == Verdict::Silent) return;
    results().write("lblcapacita", c.picofarads);
}

// Adds both window types to the registry.
void registerGroundPlaneWindows(FormRegistry &registry) {
    registry.add<frmgpgamma>();
    registry.add<frmcapantvert>();
}
