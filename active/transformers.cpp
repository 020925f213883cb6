/*
 * Builds four windows for transformer work: a lamination-size table with a drawn E lamination, and
 * calculators for a mains transformer, a valve output transformer and a filter choke. Each
 * calculator's constructor lays out its fields, declares its result rows by label name, chains the
 * Tab order and wires its handlers. Option and combo handlers store choices in the shared State: k
 * and c for lamination quality, and ra, p and z for the output stage. The calculate handlers read
 * those fields together with the typed inputs, so a choice only counts once it has been clicked.
 * Each calculate handler passes the values to a function from active/calc/transformers.h, then
 * either refuses with a message or writes every result row.
 */
#include "active/transformers.h"

#include "active/calc/transformers.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

#include <QComboBox>

// ---------------------------------------------------------------------------
// Lamination table

frmuniel::frmuniel(State &) {
    design(QStringLiteral("   DIMENSIONI LAMIERINI UNIFICATI  -  U N I E L"), 8295, 5655);

    // An E lamination in the table's proportions: outer legs and winding
    // windows 0.2 A wide, the centre leg 0.4 A, the legs 0.6 A high on a
    // yoke of 0.4 A, B = 1.2 A across. The lamination and the table's rules
    // are a picture.
    auto *drawing = new Schematic(this);
    // The sketch lives until the constructor ends, so everything drawn below, the size table
    // included, falls inside it. The valve window uses braces instead to limit its sketches to a
    // few shapes.
    Schematic::Sketch picture(*drawing);
    drawing->pen(Colours::black).fill(QColor(200, 200, 200));
    // With a = 2880 the parts come to: leg = 576, centre = 1152, gap = 576, width = 3456 and legH
    // = 1728. The yoke is a − legH = 1152 high, which matches the proportions in the comment
    // above.
    constexpr int x0 = 840, top = 840, a = 2880;
    constexpr int leg = a / 5, centre = 2 * a / 5, gap = a / 5, width = 6 * a / 5, legH = 3 * a / 5;
    // Worked: centreLeft = 840 + 576 + 576 = 1992, centreRight = 3144 and rightLeft = 3720. The
    // right leg then ends at 3720 + 576 = 4296, which is x0 + width, so the three legs span the
    // yoke exactly.
    constexpr int centreLeft = x0 + leg + gap, centreRight = centreLeft + centre,
                  rightLeft = centreRight + gap;
    // The legs stand on the yoke with their open windows at the top. The rectangles share edges,
    // so changing one size means changing the constexprs above rather than a single rect.
    drawing->rect(x0, top, leg, legH);
    drawing->rect(centreLeft, top, centre, legH);
    drawing->rect(rightLeft, top, leg, legH);
    drawing->rect(x0, top + legH, width, a - legH);
    // A default-constructed QColor replaces the grey fill before the lines and dimensions. The
    // valve and choke pictures use the same reset after their filled shapes.
    drawing->fill(QColor());
    // Dotted extension lines run 480 out from the edges being measured. The dimension lines below
    // sit 360 out, so they cross these extensions.
    drawing->pen(Colours::black, 1, Qt::DotLine)
        .line(x0 - 480, top, x0, top)
        .line(x0 - 480, top + a, x0, top + a)
        .line(x0, top + a, x0, top + a + 480)
        .line(x0 + width, top + a, x0 + width, top + a + 480)
        .line(centreLeft, top, centreLeft, top - 480)
        .line(centreRight, top, centreRight, top - 480)
        .line(rightLeft, top, rightLeft, top - 480)
        .line(x0 + width, top, x0 + width + 480, top)
        .line(x0 + width, top + legH, x0 + width + 480, top + legH);
    // C is drawn at top − 360 and D at top − 240. Their arrows meet at centreRight, and the
    // different heights keep them apart.
    drawing->pen(Colours::black)
        .dimension(x0 - 360, top, x0 - 360, top + a)
        .dimension(x0, top + a + 360, x0 + width, top + a + 360)
        .dimension(centreLeft, top - 360, centreRight, top - 360)
        .dimension(centreRight, top - 240, rightLeft, top - 240)
        .dimension(x0 + width + 360, top, x0 + width + 360, top + legH);
    // Each letter label is 255 square and shifted by 120, about half its size, so it sits centred
    // beside its dimension line. The letters name the table's columns below.
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("A"), {x0 - 720, top + a / 2 - 120, 255, 255},
              Looks::warning);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("B"),
              {x0 + width / 2 - 120, top + a + 420, 255, 255}, Looks::warning);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("C"),
              {centreLeft + centre / 2 - 120, top - 720, 255, 255}, Looks::warning);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("D"),
              {centreRight + gap / 2 - 120, top - 720, 255, 255}, Looks::warning);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("E"),
              {x0 + width + 480, top + legH / 2 - 120, 255, 255}, Looks::warning);

    // The size table: a header box with the letters, a body box of five
    // columns, one lamination size a row.
    constexpr int tableLeft = 5160, columnW = 600, headerTop = 240, row = 240, bodyTop = headerTop + row;
    // 13 rows, one for each lamination size, plus a margin of 120. The body ends at 480 + 3240 =
    // 3720, above the notes at 4560.
    constexpr int bodyH = 13 * row + 120;
    drawing->rect(tableLeft, headerTop, 5 * columnW, row);
    drawing->rect(tableLeft, bodyTop, 5 * columnW, bodyH);
    // Four inner rules make the five columns. Each one runs through the header and the body.
    for (int i = 1; i < 5; ++i)
        drawing->line(tableLeft + i * columnW, headerTop, tableLeft + i * columnW, bodyTop + bodyH);
    // Each string is a column letter followed by 13 sizes, written with decimal commas. The sizes
    // keep the drawing's ratios: for A = 30, B = 36 (1.2 A), C = 12 (0.4 A), D = 6 (0.2 A) and E =
    // 18 (0.6 A).
    const char *columns[] = {
        "A 30 35 40 45 50 55 62,5 70 80 90 100 112,5 125", "B 36 42 48 54 60 66 75 84 96 108 120 135 150",
        "C 12 14 16 18 20 22 25 28 32 36 40 45 50", "D 6 7 8 9 10 11 12,5 14 16 18 20 22,5 25",
        "E 18 21 24 27 30 33 37,5 42 48 54 60 67,5 75"};
    // Each column is 14 rows high, one for the header letter and 13 for the sizes, and is inset 75
    // from its rule. The names run Label6 to Label10, after the five letter labels.
    for (int i = 0; i < 5; ++i)
        makeWordColumn(this, QStringLiteral("Label%1").arg(6 + i), QString::fromLatin1(columns[i]),
                       {tableLeft + i * columnW + 75, headerTop, columnW - 105, 14 * row}, row,
                       Looks::prompt);

    // The notes on units and permeability sit under both the table and the drawing, starting at
    // 4560.
    makeLabel(this, QStringLiteral("Label11"), QStringLiteral("TUTTE LE MISURE SONO IN  mm"),
              {240, 4560, 5000, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label12"), QStringLiteral("PERMEABILITA'  MAGNETICA"),
              {240, 4920, 5000, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label13"),
              QStringLiteral("FERRITE = 2.000     FERROSILICIO > 5.000     PERMALLORY = 100.000"),
              {240, 5280, 6000, 255}, Looks::prompt);
    makeExitButton(this, QStringLiteral("Command1"), {6600, 4800, 1455, 495}, QStringLiteral("E S C I"));
}

// Opens the table window, registered as frmuniel, as a companion of the calling form. It is placed
// at {180, 300} with size {6100, 6000} before it is shown.
void openLaminationTable(Form *caller) {
    caller->openCompanion(QStringLiteral("frmuniel"), {180, 300}, {6100, 6000}, Form::Placing::BeforeShowing);
}

// ---------------------------------------------------------------------------
// Mains transformer

frmtrasformatori::frmtrasformatori(State &state) : st(state) {
    design(QStringLiteral("CALCOLO TRASFORMATORI DI ALIMENTAZIONE"), 10575, 7455);

    // The three options have indices 0 to 2. Option1_Click uses the same index to pick an entry of
    // laminationQualities.
    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("QUALITA'  DEI  LAMIERINI"),
                             {240, 3000, 4455, 1455}, Looks::prompt);
    Option1.add(Frame1, 0, QStringLiteral("Qualit\u00e0 bassa"), {240, 300, 3975, 315}, Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("Qualit\u00e0 media"), {240, 660, 3975, 315}, Looks::prompt);
    Option1.add(Frame1, 2, QStringLiteral("A granuli orientati"), {240, 1020, 3975, 315}, Looks::prompt);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "Gli elementi principali che individuano un trasformatore sono la potenza (in Watt) che "
                  "\u00e8 proporzionale alla sezione del nucleo,  la tensione dell'avvolgimento primario e "
                  "quella dell'avvolgimento secondario o dei secondari. La potenza \u00e8 inoltre "
                  "dipendente dalla qualit\u00e0 dei lamierini."),
              {240, 120, 10095, 735}, Looks::darkNote);
    // The width's prompt carries a field's name, the program's own.
    static constexpr InputRow rows[] = {
        {"txtlunghezza", "txtlarghezza", "larghezza del nucleo in mm"},
        {"txtaltezza", "Label3", "altezza del nucleo in mm"},
        {"txtvp", "Label4", "Tensione primario in Volt"},
        {"txtvs", "Label5", "Tensione secondario in Volt"},
    };
    // Worked: the four rows start at 960 with a pitch of 480, so they sit at 960, 1440, 1920 and
    // 2400. That puts the quality frame at 3000 just below them.
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 2895,
                                          .fieldLeft = 3240,
                                          .fieldWidth = 1455,
                                          .top = 960,
                                          .pitch = 480});
    txtlunghezza = made.field("txtlunghezza");
    txtaltezza = made.field("txtaltezza");
    txtvp = made.field("txtvp");
    txtvs = made.field("txtvs");
    // The primary voltage starts at 230, so usually only the core sizes and the secondary voltage
    // need typing.
    txtvp->setText(QStringLiteral("230"));

    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {240, 4680, 2115, 495});
    auto *cmdesci =
        makeExitButton(this, QStringLiteral("cmdesci"), {2580, 4680, 2115, 495}, QStringLiteral("E S C I"));
    auto *cmdchiamatabella =
        makeButton(this, QStringLiteral("cmdchiamatabella"), QStringLiteral("TABELLA DIMENSIONE LAMIERINI"),
                   {240, 5400, 4455, 495});
    auto *cmdchiamalunghezza = makeButton(this, QStringLiteral("cmdchiamalunghezza"),
                                          QStringLiteral("PESO/LUNGHEZZA"), {240, 6120, 4455, 495});

    const struct {
        const char *name, *caption;
    } headings[] = {
        {"lblSL", "SEZIONE LORDA  mmq"},
        {"lblSN", "SEZIONE NETTA  mmq"},
        {"lblSP", "SPIRE PER VOLT PRIMARIO"},
        {"lblSS", "SPIRE PER VOLT SECONDARIO"},
        {"lbltotSP", "TOTALE SPIRE PRIMARIO"},
        {"lbltotSS", "TOTALE SPIRE SECONDARIO"},
        {"lbldiamP", "DIAMETRO DEL FILO PRIM.  mm"},
        {"lbldiamS", "DIAMETRO DEL FILO SEC.   mm"},
        {"lblampprim", "AMPER PRIMARIO"},
        {"lblampsec", "AMPER  SECONDARIO"},
        {"lblWATT", "POTENZA IN WATT"},
    };
    // The eleven headings run down the right half from 960 at a pitch of 480, the last one at
    // 5760.
    for (int i = 0; i < int(std::size(headings)); ++i)
        makeLabel(this, QString::fromLatin1(headings[i].name), QString::fromLatin1(headings[i].caption),
                  {5040, 960 + i * 480, 5295, 315}, Looks::result);
    makeCallSign(this, QStringLiteral("Label2"), {9000, 6960, 1335, 255});

    // The sections carry every digit of the typed sizes; turns per volt,
    // currents and wires the mask's two decimals at most, which the next
    // steps go on with; the totals are whole turns.
    static constexpr Figure everyDigit = figure::size(0).exact();
    static constexpr Figure turns = figure::count(Whole::Int16).plain();
    // Each row names one of the heading labels made above, so each result is written where its
    // heading stands.
    static constexpr ResultRow resultRows[] = {
        {"lblSL", "SEZIONE LORDA mmq: %1", {everyDigit}, nullptr, Cleared::Restored},
        {"lblSN", "SEZIONE NETTA mmq: %1", {everyDigit}, nullptr, Cleared::Restored},
        {"lblSP",
         "SPIRE PER VOLT PRIMARIO N. %1",
         {figure::size(mainsTransformerMask)},
         nullptr,
         Cleared::Restored},
        {"lblSS",
         "SPIRE PER VOLT SECONDARIO N. %1",
         {figure::size(mainsTransformerMask)},
         nullptr,
         Cleared::Restored},
        {"lbltotSP", "TOTALE SPIRE PRIMARIO N. %1", {turns}, nullptr, Cleared::Restored},
        {"lbltotSS", "TOTALE SPIRE SECONDARIO N. %1", {turns}, nullptr, Cleared::Restored},
        {"lbldiamP",
         "DIAMETRO FILO PRIM. mm. %1",
         {figure::size(mainsTransformerMask)},
         nullptr,
         Cleared::Restored},
        {"lbldiamS",
         "DIAMETRO FILO SEC.  mm. %1",
         {figure::size(mainsTransformerMask)},
         nullptr,
         Cleared::Restored},
        {"lblampprim",
         "AMPER PRIMARIO : %1",
         {figure::reading(mainsTransformerMask)},
         nullptr,
         Cleared::Restored},
        {"lblampsec",
         "AMPER SECONDARIO : %1",
         {figure::reading(mainsTransformerMask)},
         nullptr,
         Cleared::Restored},
        {"lblWATT", "POTENZA IN WATT : %1", {figure::reading(0).plain()}, nullptr, Cleared::Restored},
    };
    declareResults(resultRows);

    // The order the Tab key follows; the first quality option comes first.
    QWidget *order[] = {Option1[0], txtlunghezza,     txtaltezza,        txtvp,
                        txtvs,      cmdcalcola,       cmdesci,           Option1[1],
                        Option1[2], cmdchiamatabella, cmdchiamalunghezza};
    // Starting at 1 links each widget to the next one in the array.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamatabella, [this] { cmdchiamatabella_Click(); });
    onClick(this, cmdchiamalunghezza, [this] { cmdchiamalunghezza_Click(); });
}

// Copies the chosen quality's k and c into State, where cmdcalcola_Click reads them. Until an
// option is clicked, State keeps whatever k and c it already held.
void frmtrasformatori::Option1_Click(int index) {
    st.k = laminationQualities[index].k;
    st.c = laminationQualities[index].c;
}

// The weight/length window opens modeless, so this window stays usable while it is open.
void frmtrasformatori::cmdchiamalunghezza_Click() {
    Forms::open(QStringLiteral("frmlunghezzafilo"), Mode::Modeless);
}

// The four fields are read with parseLeadingNumber. Any verdict other than Computed returns before
// a single result is written, so old results are not half-overwritten.
void frmtrasformatori::cmdcalcola_Click() {
    const MainsTransformer t =
        mainsTransformer(parseLeadingNumber(txtlunghezza->text()), parseLeadingNumber(txtaltezza->text()),
                         parseLeadingNumber(txtvp->text()), parseLeadingNumber(txtvs->text()), st.k, st.c);
    switch (t.verdict) {
    case Verdict::Computed:
        break;
    case Verdict::TooSmall:
        // Both size verdicts put focus on the width field, whichever dimension caused them. Every
        // other non-computed verdict is reported as missing data.
        return refuse(txtlunghezza, QStringLiteral("SEZIONE TROPPO PICCOLA"));
    case Verdict::TooLarge:
        return refuse(txtlunghezza, QStringLiteral("SEZIONE TROPPO GROSSA"));
    default:
        return refuse(txtlunghezza, Messages::missingData);
    }
    // All eleven rows are written, each under the name it was declared with.
    ResultLines &r = results();
    r.write("lblSL", t.grossSection);
    r.write("lblSN", t.netSection);
    r.write("lblSP", t.turnsPerVoltPrimary);
    r.write("lblSS", t.turnsPerVoltSecondary);
    r.write("lbltotSP", t.turnsPrimary);
    r.write("lbltotSS", t.turnsSecondary);
    r.write("lbldiamP", t.wirePrimary);
    r.write("lbldiamS", t.wireSecondary);
    r.write("lblampprim", t.ampsPrimary);
    r.write("lblampsec", t.ampsSecondary);
    r.write("lblWATT", t.watts);
}

// ---------------------------------------------------------------------------
// Output transformer

frmtrasfuscita::frmtrasfuscita(State &state) : st(state) {
    design(QStringLiteral("VALVOLE FINALI  -  CALCOLO TRASFORMATORE D'USCITA "), 10095, 6615);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("IMPEDENZA ALTOPARLANTE"),
                             {240, 1080, 3255, 1095}, Looks::prompt);
    // Index 0 is 8 Ohm and index 1 is 4 Ohm, the mapping Option1_Click repeats. The combo is
    // created between the two options, and the explicit Tab order later decides where it falls.
    Option1.add(Frame1, 0, QStringLiteral("IMPEDENZA 8 Ohm"), {240, 300, 2775, 315}, Looks::prompt);
    cmbvalvole = makeCombo(this, QStringLiteral("cmbvalvole"), {240, 240, 2055, 315}, Looks::title);
    Option1.add(Frame1, 1, QStringLiteral("IMPEDENZA 4 Ohm"), {240, 660, 2775, 315}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("SELEZIONARE UNA VALVOLA"),
              {2520, 300, 2775, 255}, Looks::hint);
    cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {240, 2400, 1575, 495});
    // The calculate button stays hidden until a valve is chosen; cmbvalvole_Click shows it.
    cmdcalcola->hide();
    auto *cmdesci =
        makeExitButton(this, QStringLiteral("cmdesci"), {1920, 2400, 1575, 495}, QStringLiteral("E S C I"));
    auto *cmdchiamatabella =
        makeButton(this, QStringLiteral("cmdchiamatabella"), QStringLiteral("TABELLA DIMENSIONE LAMIERINI"),
                   {240, 3000, 3255, 495});

    // The three result lines live in Frame2, which starts hidden. The results are declared with
    // Frame2 as their frame.
    Frame2 = makeFrame(this, QStringLiteral("Frame2"), QString(), {240, 4680, 9615, 1695});
    makeLabel(Frame2, QStringLiteral("lblnucleo"), QString(), {240, 180, 9135, 375}, Looks::result);
    makeLabel(Frame2, QStringLiteral("lblspireprim"), QString(), {240, 660, 9135, 375}, Looks::result);
    makeLabel(Frame2, QStringLiteral("lblspiresec"), QString(), {240, 1140, 9135, 375}, Looks::result);
    Frame2->hide();

    // Valve, output transformer and loudspeaker.
    auto *drawing = new Schematic(this);
    // Every valve of the list is a pentode or a beam tetrode: anode,
    // suppressor grid, screen grid, control grid and cathode are drawn
    // inside the envelope, the leads meeting them at the valve's terminals,
    // with the valve's name between the control grid and the cathode. A
    // pentode's suppressor grid may have a pin of its own (the EL 34's) and
    // floats unless wired: it is drawn tied to the cathode, as a beam
    // tetrode's beam plates are inside the glass.
    constexpr int anode = 1680, suppressor = 1860, screen = 2040, grid = 2220, cathode = 2640;
    // Centred above the middle of its electrodes, so that the cathode's joint
    // below stands clear of the glass.
    drawing->pen(Colours::black, 2).circle(4680, 2100, 660);
    {
        // Braces end this sketch after the cathode and anode bars.
        Schematic::Sketch electrodes(*drawing);
        // The cathode bar spans the envelope's full 600 width. The anode bar is 120 narrower.
        drawing->pen(Colours::black).line(4380, cathode, 4980, cathode).line(4440, anode, 4920, anode);
    }
    // The grid terminal is on the left edge (4380), the screen and suppressor terminals are on the
    // right edge (4980), and the anode and cathode are on the centre line (4680). The leads drawn
    // below meet these points.
    drawing->part(Circuit::Kind::Valve, QStringLiteral("V1"),
                  {{QStringLiteral("grid"), {4380, grid}},
                   {QStringLiteral("screen grid"), {4980, screen}},
                   {QStringLiteral("suppressor grid"), {4980, suppressor}},
                   {QStringLiteral("anode"), {4680, anode}},
                   {QStringLiteral("cathode"), {4680, cathode}}});
    // The three grids are dashed across the same span as the cathode bar.
    drawing->pen(Colours::black, 1, Qt::DashLine)
        .line(4380, grid, 4980, grid)
        .line(4380, screen, 4980, screen)
        .line(4380, suppressor, 4980, suppressor);
    // The anode lead rises to 960 and then runs right to 6360, which is the primary's anode end.
    drawing->pen(Colours::black).line(4680, anode, 4680, 960).line(4680, 960, 6360, 960);
    // The grid comes in from the driver's terminal and has its DC path, the
    // grid leak, to ground; the cathode resistor, bypassed, biases the grid
    // negative against the cathode. All three return on one line to ground.
    constexpr int gridLeak = 3780, cathodeJoint = 2880, bypass = 4200, earth = 3720;
    // The grid line starts 45 to the right of the terminal's point. The dot at 3780 marks where
    // the grid leak branches down.
    drawing->terminal({3630, grid}).line(3675, grid, 4380, grid).dot({gridLeak, grid});
    drawing->resistor({gridLeak, grid}, {gridLeak, earth});
    // The cathode lead drops 240 below the cathode to its joint. The cathode resistor, the bypass
    // capacitor and the suppressor tie all meet at that joint.
    drawing->line(4680, cathode, 4680, cathodeJoint).dot({4680, cathodeJoint});
    drawing->resistor({4680, cathodeJoint}, {4680, earth});
    // The electrolytic at 4200 runs parallel to the cathode resistor, from the same joint to the
    // same earth line.
    drawing->line(4680, cathodeJoint, bypass, cathodeJoint)
        .electrolytic({bypass, cathodeJoint}, {bypass, earth});
    // The return line joins the grid leak (3780) and the cathode resistor (4680) at 3720. The dot
    // at 4200 ties in the capacitor and carries a 120 stub down to the ground symbol.
    drawing->line(gridLeak, earth, 4680, earth).dot({bypass, earth}).line(bypass, earth, bypass, earth + 120);
    drawing->ground({bypass, earth + 120});
    // The suppressor grid leaves on the right, clear of the glass, and comes
    // down to the cathode's joint; the screen grid's lead hops it on its way
    // to its resistor, which takes the supply from the primary's supply end.
    constexpr int suppressorTie = 5520, screenFeed = 5940, supply = 3240;
    // Worked route: right to 5520, down to the cathode joint's height of 2880, then left back to
    // the joint at 4680.
    drawing->polyline({{4980, suppressor},
                       {suppressorTie, suppressor},
                       {suppressorTie, cathodeJoint},
                       {4680, cathodeJoint}});
    // The screen lead runs from 4980 to 5940 at the screen's height and hops the suppressor tie at
    // 5520. Its resistor then drops to the supply line at 3240.
    drawing->hoppingLead(4980, screenFeed, screen, {suppressorTie})
        .resistor({screenFeed, screen}, {screenFeed, supply});
    // This dot is where the resistor meets the supply line coming left from the primary.
    drawing->dot({screenFeed, supply});
    // Primary and secondary as rows of small circles either side of a bar core.
    for (int i = 0; i < 8; ++i)
        drawing->circle(6360, 1080 + i * 240, 110);
    // Four turns from 1560 to 2280. Their terminals at 1440 and 2400 sit 120 beyond the circles in
    // the same way.
    for (int i = 0; i < 4; ++i)
        drawing->circle(7200, 1560 + i * 240, 110);
    drawing->part(Circuit::Kind::Winding, QStringLiteral("primary"),
                  {{QStringLiteral("anode end"), {6360, 960}}, {QStringLiteral("supply end"), {6360, 2880}}});
    drawing->part(Circuit::Kind::Winding, QStringLiteral("secondary"),
                  {{QStringLiteral("top"), {7200, 1440}}, {QStringLiteral("bottom"), {7200, 2400}}});
    // The core bar at 6720 to 6810 lies between the two windings. The fill is cleared straight
    // after it so the later shapes are drawn hollow.
    drawing->fill(Colours::black).rect(6720, 960, 90, 2040).fill(QColor());
    // The supply line runs left from the primary at 3240 and passes the screen resistor's dot at
    // 5940 before ending at the terminal.
    drawing->line(6360, 2880, 6360, supply).line(6360, supply, 5760, supply).terminal({5715, supply});
    // The secondary's two leads meet the loudspeaker's magnet square-on, each
    // at its own terminal, turning at different places so that neither
    // reads as the other's continuation.
    constexpr int speakerTop = 1800, speakerBottom = 2040;
    // One lead turns at 7920 and the other at 8160. Both reach the magnet at 8400, at 1800 and
    // 2040.
    drawing->polyline({{7200, 1440}, {7920, 1440}, {7920, speakerTop}, {8400, speakerTop}});
    drawing->polyline({{7200, 2400}, {8160, 2400}, {8160, speakerBottom}, {8400, speakerBottom}});
    // The loudspeaker: magnet and cone.
    drawing->rect(8400, 1680, 240, 480);
    {
        // This sketch covers only the cone's outline.
        Schematic::Sketch cone(*drawing);
        drawing->polyline({{8640, 1680}, {9120, 1320}, {9120, 2520}, {8640, 2160}});
    }
    // The loudspeaker's terminals are the points where the two secondary leads end, both inside
    // the magnet's span of 1680 to 2160.
    drawing->part(Circuit::Kind::Loudspeaker, QStringLiteral("loudspeaker"),
                  {{QStringLiteral("a"), {8400, speakerTop}}, {QStringLiteral("b"), {8400, speakerBottom}}});
    // On the supply terminal's own line, ending against it, away from the
    // cathode's ground.
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("+ AT"), {4860, 3240 - 128, 735, 255},
              withAlign(Looks::prompt, Qt::AlignRight | Qt::AlignVCenter));
    // Under the grids, centred on the valve, clear of the dashes and of the
    // cathode.
    lblvalvola = makeLabel(this, QStringLiteral("lblvalvola"), QString(), {4680 - 480, 2300, 960, 255},
                           withAlign(Looks::hint, Qt::AlignHCenter | Qt::AlignVCenter));
    // Left of the primary's upper turns, between the plate lead and the
    // winding, clear of the valve below.
    makeLabel(this, QStringLiteral("lblpri"), QString(), {4800, 1140, 1335, 255},
              withAlign(Look{.fore = Colours::blue}, Qt::AlignRight | Qt::AlignVCenter));
    // Sits below and right of the secondary, where its turns count is written.
    makeLabel(this, QStringLiteral("lblsec"), QString(), {7320, 2640, 1335, 255}, {.fore = Colours::blue});

    // Whole turns, rounded down; the primary's wire at two decimals, the
    // secondary's at two at most.
    static constexpr Figure turns = figure::count(Whole::Down).plain();
    // lblpri and lblsec repeat the turns counts beside the windings in the drawing. The frame
    // lines carry the full sentences.
    static constexpr ResultRow resultRows[] = {
        {"lblnucleo", "IL NUCLEO MISURA %1 cm. QUADRATI", {figure::size(0).plain()}},
        {"lblspireprim", "IL PRIMARIO E' FORMATO DA %1 SPIRE CON DIAMETRO %2 mm", {turns, figure::size(2)}},
        {"lblspiresec",
         "IL SECONDARIO E' FORMATO DA %1 SPIRE CON DIAMETRO %2 mm",
         {turns, figure::size(2).plain()}},
        {"lblpri", "%1 SPIRE", {turns}},
        {"lblsec", "%1 SPIRE", {turns}},
    };
    declareResults(resultRows, {.frame = "Frame2"});

    QWidget *order[] = {Option1[0], cmbvalvole, Option1[1], cmdcalcola, cmdesci, cmdchiamatabella};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    onSelect(this, cmbvalvole, [this] { cmbvalvole_Click(); });
    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamatabella, [this] { cmdchiamatabella_Click(); });
}

// Fills the combo in the order of outputValves. cmbvalvole_Click relies on that order, using the
// selected index straight into the same table.
void frmtrasfuscita::Form_Load() {
    for (const OutputValve &v : outputValves())
        cmbvalvole->addItem(v.name);
    // With no item selected, the edit text can show "VALVOLE" as a prompt.
    cmbvalvole->setCurrentIndex(-1);
    cmbvalvole->setEditText(QStringLiteral("VALVOLE"));
}

// Results for the previous valve are cleared first because they no longer apply. The index check
// skips -1, meaning nothing is chosen, and anything beyond the table, leaving ra and p unchanged.
void frmtrasfuscita::cmbvalvole_Click() {
    results().clear();
    cmdcalcola->show();
    // The list holds the valves in the table's order.
    const auto &valves = outputValves();
    if (const int chosen = cmbvalvole->currentIndex(); chosen >= 0 && chosen < int(valves.size())) {
        st.ra = valves[size_t(chosen)].loadOhms;
        st.p = valves[size_t(chosen)].watts;
    }
    lblvalvola->setText(cmbvalvole->currentText());
}

// Index 0 gives 8 Ohm; any other index gives 4. The results are cleared because they were worked
// out for the old impedance.
void frmtrasfuscita::Option1_Click(int index) {
    results().clear();
    st.z = index == 0 ? 8 : 4;
}

// Everything comes from State: ra and p from the chosen valve and z from the impedance option.
// Whatever State held is used for anything not yet chosen.
void frmtrasfuscita::cmdcalcola_Click() {
    const OutputTransformer t = outputTransformer(st.ra, st.p, st.z);
    ResultLines &r = results();
    r.write("lblnucleo", t.sectionCm2);
    // These two rows take a pair, turns and then wire diameter, filling %1 and %2.
    r.write("lblspireprim", {t.turnsPrimary, t.wirePrimary});
    r.write("lblspiresec", {t.turnsSecondary, t.wireSecondary});
    r.write("lblpri", t.turnsPrimary);
    r.write("lblsec", t.turnsSecondary);
}

// ---------------------------------------------------------------------------
// Filter choke

frmimpedenzefiltro::frmimpedenzefiltro(State &) {
    design(QStringLiteral("IMPEDENZE DI FILTRO       PER ALIMENTAZIONE APPARATI VALVOLARI"), 9495, 5415);

    static constexpr InputRow rows[] = {
        {"txthenry", "Label1", "VALORE DELL'INDUTTANZA IN Henry"},
        {"txtcorrente", "Label2", "VALORE DELLA CORRENTE IN mA"},
        {"txttraferro", "lbltraferro", "VALORE DEL TRAFERRO IN mm", "da mm 0.1 a mm 0.7"},
    };
    // Worked: the rows sit at 240, 780 and 1320, leaving the buttons at 2040 clear below them.
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 3375,
                                          .fieldLeft = 3720,
                                          .fieldWidth = 1215,
                                          .top = 240,
                                          .pitch = 540});
    txthenry = made.field("txthenry");
    txtcorrente = made.field("txtcorrente");
    txttraferro = made.field("txttraferro");
    // The gap starts at 0.3, inside the range its hint shows.
    txttraferro->setText(QStringLiteral("0.3"));
    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {240, 2040, 2175, 495});
    auto *cdmesci =
        makeExitButton(this, QStringLiteral("cdmesci"), {2760, 2040, 2175, 495}, QStringLiteral("E S C I"));
    auto *cmdchiamatabella =
        makeButton(this, QStringLiteral("cmdchiamatabella"), QStringLiteral("TABELLA DIMENSIONE LAMIERINI"),
                   {240, 2640, 4695, 495});
    // The four result lines stand at 3360 to 4800 with a pitch of 480. The turns line comes second
    // on screen, although the declared rows list the core section before it.
    makeLabel(this, QStringLiteral("lbld"), QString(), {240, 3360, 9015, 375}, Looks::result);
    makeLabel(this, QStringLiteral("lbln"), QString(), {240, 3840, 9015, 375}, Looks::result);
    makeLabel(this, QStringLiteral("lblsezione"), QString(), {240, 4320, 9015, 375}, Looks::result);
    makeLabel(this, QStringLiteral("lblsa"), QString(), {240, 4800, 9015, 375}, Looks::result);
    // The turns are grouped whole numbers; the winding area the plain digits
    // of its rounded value.
    static constexpr ResultRow resultRows[] = {
        {"lbld", "DIAMETRO DEL FILO %1 mm", {figure::size(2)}},
        {"lblsezione", "SEZIONE DEL NUCLEO %1 cmq", {figure::size(2)}},
        {"lbln", "IL NUMERO DELLE SPIRE E'   %1", {figure::size(0)}},
        {"lblsa", "AREA OCCUPATA DALL'AVVOLGIMENTO %1 cmq", {figure::size(2).plain()}},
    };
    declareResults(resultRows);

    // An I piece resting above an E piece, seen in perspective: a picture of the core.
    auto *drawing = new Schematic(this);
    Schematic::Sketch core(*drawing);
    // Three shades make the front faces, the right sides and the top faces read as one lit solid.
    const QColor face(150, 150, 170), side(110, 110, 130), top(190, 190, 210);
    constexpr int x = 5760, y = 480, w = 3000, depth = 360;
    auto block = [&](int left, int topY, int width, int height) {
        drawing->pen(Colours::black).fill(face).rect(left, topY, width, height);
        drawing->fill(side).polyline({{left + width, topY},
                                      {left + width + depth, topY - depth},
                                      {left + width + depth, topY + height - depth},
                                      {left + width, topY + height}});
        drawing->fill(top).polyline({{left, topY},
                                     {left + depth, topY - depth},
                                     {left + width + depth, topY - depth},
                                     {left + width, topY}});
    };
    block(x, y + depth, w, 360);                    // I piece
    block(x, y + depth + 480, 500, 1500);           // left leg
    // The legs are 500, 1000 and 500 wide at 5760, 6760 and 8260, so both windows are 500 wide.
    // The centre leg is twice an outer leg, as in the table's drawing.
    block(x + 1000, y + depth + 480, 1000, 1500);   // centre leg
    block(x + w - 500, y + depth + 480, 500, 1500); // right leg
    // The yoke starts at 2820, where the 1500-high legs end.
    block(x, y + depth + 1980, w, 500);             // yoke
    drawing->fill(QColor());

    QWidget *order[] = {txthenry, txtcorrente, txttraferro, cmdcalcola, cdmesci, cmdchiamatabella};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamatabella, [this] { cmdchiamatabella_Click(); });
}

// TooLarge puts focus on the gap field with its own maximum message. Any other verdict that is not
// Computed puts focus on the inductance field as missing data.
void frmimpedenzefiltro::cmdcalcola_Click() {
    const FilterChoke c =
        filterChoke(parseLeadingNumber(txthenry->text()), parseLeadingNumber(txtcorrente->text()),
                    parseLeadingNumber(txttraferro->text()));
    if (c.verdict == Verdict::TooLarge) return refuse(txttraferro, QStringLiteral("VALORE MAX 0.6 mm"));
    if (c.verdict != Verdict::Computed) return refuse(txthenry, Messages::missingData);
    // Nobody can wind a fraction of a turn: the gap is too small for the current.
    if (c.turns < 1) return refuse(txttraferro, Messages::impossibleCalculation);
    // The result is written only once there is at least one turn.
    ResultLines &r = results();
    r.write("lbld", c.wireMm);
    r.write("lblsezione", c.sectionCm2);
    r.write("lbln", c.turns);
    r.write("lblsa", c.windingAreaCm2);
}

// Registers the four windows; openLaminationTable refers to one of them by the name frmuniel.
void registerTransformerWindows(FormRegistry &registry) {
    registry.add<frmuniel>();
    registry.add<frmtrasformatori>();
    registry.add<frmtrasfuscita>();
    registry.add<frmimpedenzefiltro>();
}
