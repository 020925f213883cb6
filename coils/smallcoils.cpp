/*
 * Builds and registers three small-inductor calculator windows: a conductor over a ground plane, a
 * square spiral on a printed circuit board, and a straight wire. Each constructor lays out a
 * title, input rows, a calculate button, an exit button and a result label, and adds a drawing
 * with dimension labels in the first two windows. It then declares result rows keyed by label name
 * and wires edits in the input fields to clear them. Each click handler reads the fields and
 * passes the numbers to a calculation in coils/calc. It turns a failed verdict into a refusal on
 * one field, or writes the computed figures through results() into the declared rows.
 */
#include "coils/smallcoils.h"

#include "coils/calc/smallcoils.h"
#include "coils/coillooks.h"
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

// ---------------------------------------------------------------------------
// Conductor over a ground plane

frmbobineuhf::frmbobineuhf(State &) {
    design(QStringLiteral("Bobine adatte per  uso in VHF - UHF"), 9615, 4995);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("A frequenza VHF -  UHF possono essere realizzati induttori costituiti da un "
                             "conduttore parallelo al piano di terra al quale sono collegati tramite una  "
                             "estremit\u00e0"),
              {240, 120, 9135, 495}, Looks::title);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Inserimento dati"),
                             {240, 840, 4815, 2175}, Looks::prompt);
    // Each row gives a field name, a label name and the label text; the fields are fetched back
    // from made by these names just below, so renaming one here means renaming it there too.
    const InputRow rows[] = {
        {"txtdiametro", "Label2_0", "Diametro del conduttore in mm."},
        {"txtlunghezza", "Label2_1", "Lunghezza del conduttore in mm."},
        {"txtdistanza", "Label2_2", "Distanza dal piano di terra in mm."},
    };
    const InputRows made =
        makeInputRows(Frame1, rows,
                      {.labelLeft = 120,
                       .labelWidth = 3255,
                       .fieldLeft = 3480,
                       .fieldWidth = 1215,
                       .top = 420,
                       .pitch = 570,
                       .fieldLook = {.family = SansSerif, .points = 9.75, .back = Colours::lightGrey}});
    txtdiametro = made.field("txtdiametro");
    txtlunghezza = made.field("txtlunghezza");
    txtdistanza = made.field("txtdistanza");

    auto *ccmdcalcola =
        makeButton(this, QStringLiteral("ccmdcalcola"), QStringLiteral("CALCOLA"), {240, 3240, 2295, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {2760, 3240, 2295, 495}, QStringLiteral("E S C I"));
    makeLabel(this, QStringLiteral("lblinduttanza"), QString(), {240, 4080, 9135, 375}, Looks::result);

    // Ground plane, and the conductor above it bent down to the plane at its
    // right end: the part's shape and its two dimensions, a picture.
    auto *drawing = new Schematic(this);
    Schematic::Sketch shape(*drawing);
    drawing->pen(Colours::black, 4).line(5520, 3300, 9360, 3300);
    // The bend's right edge falls at 8280 + 480 = 8760, the x of the vertical leg drawn next. That
    // leg stops at 3270, just above the plane at 3300, which is also where the height dimension
    // ends.
    drawing->pen(CoilColours::orange, 6).line(6000, 1920, 8520, 1920).arc(8280, 1920, 480, 480, 90, -90);
    drawing->line(8760, 2160, 8760, 3270);
    // Dotted extension lines rise from the conductor's two ends (x 6000 and 8760), so the length
    // dimension drawn at y 1380 spans exactly between them.
    drawing->pen(Colours::black, 1, Qt::DotLine).line(6000, 1860, 6000, 1260).line(8760, 1860, 8760, 1260);
    drawing->pen(Colours::black).dimension(6000, 1380, 8760, 1380);
    drawing->dimension(6600, 1980, 6600, 3270);
    // These two labels double as result rows: "lung" and "distanza" are placeholders until a
    // calculation writes the typed length and distance over them.
    makeLabel(this, QStringLiteral("lbllunghezza"), QStringLiteral("lung"), {6840, 1080, 1575, 255},
              {.fore = Colours::blue});
    makeLabel(this, QStringLiteral("lbldistanza"), QStringLiteral("distanza"), {6720, 2520, 1575, 255},
              {.fore = Colours::blue});

    // An edit empties the result; the drawing keeps the last values.
    static constexpr ResultRow resultRows[] = {
        {"lblinduttanza", "Induttanza in nanoHenry : = %1", {figure::size(3).part().noQ(NoQ::Lone)}},
        {"lbllunghezza", "%1 mm", {figure::typed()}, nullptr, Cleared::Kept},
        {"lbldistanza", "%1 mm", {figure::typed()}, nullptr, Cleared::Kept},
    };
    // Editing any of the three fields empties the inductance line only; the two drawing labels are
    // marked Kept and keep their last values.
    declareResults(resultRows).clearedBy({txtdiametro, txtlunghezza, txtdistanza});

    onClick(this, ccmdcalcola, [this] { ccmdcalcola_Click(); });
}

void frmbobineuhf::ccmdcalcola_Click() {
    const double d = parseLeadingNumber(txtdiametro->text());
    const double l = parseLeadingNumber(txtlunghezza->text());
    const double h = parseLeadingNumber(txtdistanza->text());
    // Only the distance goes through checked::single; the diameter and length are passed as
    // parsed.
    const GroundPlaneInductor g = groundPlaneInductor(d, l, checked::single(h));
    // The verdict is checked in this order. MissingData points the user at the diameter field.
    // Silent leaves without a message or any change to the results. TooSmall points at the
    // distance field. Any other verdict falls through and writes all three rows.
    if (g.verdict == Verdict::MissingData) return refuse(txtdiametro, Messages::missingData);
    if (g.verdict == Verdict::Silent) return;
    if (g.verdict == Verdict::TooSmall) return refuse(txtdistanza, Messages::impossibleCalculation);
    ResultLines &r = results();
    r.write("lblinduttanza", g.nanohenries);
    // Length and distance are written as typed (figure::typed), so the drawing repeats the user's
    // own numbers rather than computed ones.
    r.write("lbllunghezza", l);
    r.write("lbldistanza", h);
}

// ---------------------------------------------------------------------------
// Square spiral on a printed circuit board

frmbobinepiatte::frmbobinepiatte(State &) {
    design(QStringLiteral("BOBINE SU CIRCUITO STAMPATO"), 11220, 6600, Border::Sizable);

    makeLabel(
        this, QStringLiteral("Label8"),
        QStringLiteral("IMPOSTATA LA LARGHEZZA E LA DISTANZA DELLE PISTE NONCHE'  IL NR. DELLE SPIRE SI "
                       "OTTENGONO LE DIMENSIONI DELLA BOBINA E L'INDUTTANZA APPROSSIMATIVA"),
        {240, 120, 10740, 495}, Looks::title);

    const InputRow rows[] = {
        {"txtlp", "Label5", "LARGHEZZA PISTA in mm"},
        {"txtls", "Label6", "DISTANZA PISTE in mm"},
        {"txtn", "Label7", "NUMERO SPIRE"},
    };
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 2535,
                                          .fieldLeft = 2880,
                                          .fieldWidth = 1215,
                                          .top = 1200,
                                          .pitch = 720,
                                          .fieldLook = Looks::blueField});
    txtlp = made.field("txtlp");
    txtls = made.field("txtls");
    txtn = made.field("txtn");

    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {240, 3840, 1815, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {2280, 3840, 1815, 495}, QStringLiteral("E S C I"));
    makeLabel(this, QStringLiteral("lblinduttanza"), QString(), {240, 4680, 4575, 375}, Looks::result);

    // A square spiral of four turns; the band of tracks is a third of the outer side.
    constexpr int left = 6240, top = 1560, right = 10440, bottom = 5760, pitch = 350, turnsDrawn = 4;
    auto *drawing = new Schematic(this);
    // The track's shape and its dimensions, a picture of the coil itself.
    Schematic::Sketch track(*drawing);
    drawing->pen(CoilColours::brown, 10);
    // The pen starts at the top-left corner and each turn visits four corners, inset by i * pitch.
    // The fourth corner stops one pitch below that turn's top. For example, turn 0 ends at (left,
    // top + 350), and turn 1's first line runs right from there along y = top + 350. That is what
    // makes the outline spiral inwards. The last turn ends at (left + 1050, top + 1400).
    int x = left, y = top;
    for (int i = 0; i < turnsDrawn; ++i) {
        const int in = i * pitch;
        const int corners[][2] = {{right - in, top + in},
                                  {right - in, bottom - in},
                                  {left + in, bottom - in},
                                  {left + in, top + in + pitch}};
        for (const auto &c : corners) {
            drawing->line(x, y, c[0], c[1]);
            x = c[0];
            y = c[1];
        }
    }
    // band = 4 * 350 - 350 + 75 = 1125: the innermost track's centre is 1050 in from the outer
    // edge, plus half a track. The inner-side dimension therefore runs from 7365 to 9315.
    constexpr int halfTrack = 75, band = turnsDrawn * pitch - pitch + halfTrack;
    // Outer side across the top.
    drawing->pen(Colours::black, 1, Qt::DotLine).line(left, top - 120, left, top - 540);
    drawing->line(right, top - 120, right, top - 540);
    drawing->pen(Colours::black).dimension(left, top - 420, right, top - 420);
    // Inner side across the opening.
    constexpr int middle = (top + bottom) / 2;
    drawing->dimension(left + band, middle, right - band, middle);
    // Track width and spacing of the outermost turn, at the left.
    drawing->pen(Colours::black, 1, Qt::DotLine)
        .line(left - halfTrack, middle + 240, left - halfTrack, middle + 900)
        .line(left + halfTrack, middle + 240, left + halfTrack, middle + 900)
        .line(left + pitch - halfTrack, middle + 240, left + pitch - halfTrack, middle + 900);
    // The track width spans left ± 75, a width of 150. The spacing runs from left + 75 to left +
    // 350 - 75, a width of 200. The two leader lines carry both figures out to x 5760, beside
    // Label3 and Label4.
    drawing->pen(Colours::black)
        .dimension(left - halfTrack, middle + 480, left + halfTrack, middle + 480)
        .dimension(left + halfTrack, middle + 780, left + pitch - halfTrack, middle + 780)
        .line(5760, middle + 480, left - halfTrack, middle + 480)
        .line(5760, middle + 780, left + halfTrack, middle + 780);

    const Look drawn{.fore = Colours::blue};
    // Label1 to Label4 are placeholders in the drawing; the result rows below replace their text
    // with the computed sides and the typed width and spacing.
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("LATO ESTERNO"),
              {(left + right) / 2 - 720, top - 720, 1440, 255}, drawn);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("LATO INTERNO"),
              {(left + right) / 2 - 720, middle - 300, 1440, 255}, drawn);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("LARG. PISTA"), {4560, middle + 360, 1215, 255},
              drawn);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("DIST.PISTA"), {4560, middle + 660, 1215, 255},
              drawn);
    makeCallSign(this, QStringLiteral("Label9"), {240, 6120, 1095, 255}, Looks::title);

    // An edit empties the inductance; the drawing keeps the last values until the window closes.
    static constexpr ResultRow resultRows[] = {
        {"lblinduttanza", "L'INDUTTANZA E' µHENRY %1", {figure::sizeDefault().plain().part().noQ(NoQ::Lone)}},
        {"Label1", "%1 mm", {figure::size(1)}, nullptr, Cleared::Kept},
        {"Label2", "%1 mm", {figure::size(1)}, nullptr, Cleared::Kept},
        {"Label3", "%1 mm", {figure::typed()}, nullptr, Cleared::Kept},
        {"Label4", "%1 mm", {figure::typed()}, nullptr, Cleared::Kept},
    };
    // Editing width, spacing or turns empties only the inductance; the four drawing labels are
    // Kept until the window closes.
    declareResults(resultRows).clearedBy({txtlp, txtls, txtn});

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmbobinepiatte::cmdcalcola_Click() {
    const double width = parseLeadingNumber(txtlp->text());
    const double spacing = parseLeadingNumber(txtls->text());
    // The turns field is parsed inline and not kept, because only width and spacing are echoed
    // back into the drawing.
    const PrintedSpiralCoil c = printedSpiralCoil(width, spacing, parseLeadingNumber(txtn->text()));
    // TooSmall points at the turns field. Every other verdict that is not Computed is reported as
    // missing data on the width field, using a literal text rather than Messages::missingData.
    if (c.verdict == Verdict::TooSmall) return refuse(txtn, Messages::impossibleCalculation);
    if (c.verdict != Verdict::Computed) return refuse(txtlp, QStringLiteral("MANCA DATO"));
    ResultLines &r = results();
    // The outer and inner sides come from the calculation; width and spacing are written back as
    // typed.
    r.write("Label1", c.outerSideMm);
    r.write("Label2", c.innerSideMm);
    r.write("Label3", width);
    r.write("Label4", spacing);
    r.write("lblinduttanza", c.microhenries);
}

// ---------------------------------------------------------------------------
// Straight wire

const QString frminduttanzafilodiritto::hint = decimalPointHint;

frminduttanzafilodiritto::frminduttanzafilodiritto(State &) {
    design(QStringLiteral("CALCOLO DELL' INDUTTANZA DI UN CONDUTTORE RETTILINEO"), 8445, 4710,
           Border::Sizable);

    const InputRow rows[] = {
        {"txtlunghezza", "lbllunghezza", "LUNGHEZZA DEL CONDUTTORE IN METRI"},
        {"txtdiametro", "lbldiametro", "DIAMETRO DEL CONDUTTORE IN MILLIMETRI"},
    };
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 360,
                                          .labelWidth = 4935,
                                          .fieldLeft = 5520,
                                          .fieldWidth = 2295,
                                          .top = 540,
                                          .pitch = 720,
                                          .fieldLook = Looks::blueField});
    txtlunghezza = made.field("txtlunghezza");
    txtdiametro = made.field("txtdiametro");

    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {1200, 2160, 2535, 555});
    makeExitButton(this, QStringLiteral("cdmesci"), {4680, 2160, 2535, 555}, QStringLiteral("E S C I"));
    // The decimal-point hint stands in the result line until a result replaces it.
    makeLabel(this, QStringLiteral("lblinduttanza"), hint, {360, 3240, 7695, 615},
              withAlign(Looks::result, Qt::AlignHCenter | Qt::AlignTop));
    // Both rows target the same label and differ by the key in their fourth field. The click
    // handler picks one key, so the caption shows the unit that the value is in. They are marked
    // Restored rather than Kept; the label starts out showing hint.
    static constexpr ResultRow resultRows[] = {
        {"lblinduttanza",
         "L'INDUTTANZA DEL FILO E' microHenry %1",
         {figure::size(3).part().noQ(NoQ::Lone)},
         "microhenry",
         Cleared::Restored},
        {"lblinduttanza",
         "L'INDUTTANZA DEL FILO E' nanoHenry %1",
         {figure::size(3).part().noQ(NoQ::Lone)},
         "nanohenry",
         Cleared::Restored},
    };
    // Editing length or diameter clears the inductance line, with the rows' Restored setting
    // governing what the label shows afterwards.
    declareResults(resultRows).clearedBy({txtlunghezza, txtdiametro});

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frminduttanzafilodiritto::cmdcalcola_Click() {
    // The diameter is read in millimetres and the length in metres, per the row labels, and
    // straightWireInductance receives them length first.
    const double d = parseLeadingNumber(txtdiametro->text());
    const double l = parseLeadingNumber(txtlunghezza->text());
    const StraightWireInductance w = straightWireInductance(l, d);
    // Every failed verdict, whichever field caused it, is refused on the length field with the
    // missing-data message.
    if (w.verdict != Verdict::Computed) return refuse(txtlunghezza, Messages::missingData);
    // The choice between microhenries and nanohenries is made by straightWireInductanceInUnit from
    // the microhenry figure. The handler only maps the returned unit to the row key declared
    // above.
    const InductanceInUnit shown = straightWireInductanceInUnit(w.microhenries);
    results().write(shown.unit == InductanceUnit::Microhenry ? "microhenry" : "nanohenry", shown.value);
}

void registerSmallCoilWindows(FormRegistry &registry) {
    // Each window type is added to the registry once; a window left out here is never made
    // available through it.
    registry.add<frmbobineuhf>();
    registry.add<frmbobinepiatte>();
    registry.add<frminduttanzafilodiritto>();
}
