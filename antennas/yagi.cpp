/*
 * Builds the Yagi windows from a Layout plus a table of spacing fractions and length constants.
 * The constructor draws the beam from above, builds the frequency field, the gamma-match button
 * and a hidden frame of element lengths, then declares one result row per element and per spacing.
 * It records the label names in `lengths` and `spacings`, and each change of frequency writes
 * yagiDesign's centimetres under those names. frmyagi3 and frmyagi5 only supply their layouts, and
 * registerYagiWindows adds both to a registry.
 */
#include "antennas/yagi.h"

#include "antennas/calc/yagi.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/schematic.h"

YagiWindow::YagiWindow(State &, const Layout &layout) : table(*layout.table), moveTo(layout.moveTo) {
    design(layout.caption, 10320, 6240);
    const int n = int(layout.elements.size());

    // Elements on the boom, spaced as the beam is, seen from above: the
    // beam's layout, a picture. Its feed is the gamma match's or the
    // hairpin's, drawn in their windows.
    double total = 0;
    // The fractions are summed so that the spacings together always span boomWidth. For example,
    // fractions 0.2 and 0.1 give a total of 0.3 and positions 720, 6320 and 9120.
    for (double f : table.spacingFractions)
        total += f;
    constexpr int boomLeft = 720, boomWidth = 8400, boomY = 1800;
    // xs holds one position per element and is indexed up to n-1, so the table needs at least n-1
    // spacing fractions.
    std::vector<int> xs{boomLeft};
    for (double f : table.spacingFractions)
        xs.push_back(xs.back() + int(boomWidth * f / total));
    auto *drawing = new Schematic(this);
    Schematic::Sketch beam(*drawing);
    drawing->pen(Colours::black, 3).line(boomLeft - 240, boomY, boomLeft + boomWidth + 240, boomY);
    drawing->pen(Colours::darkBlue, 5);
    for (int i = 0; i < n; ++i) {
        // Each drawn half-length is scaled against the first element, which is drawn 600 twips
        // above and below the boom. An element whose constant is 0.9 of the first is drawn at 540
        // twips.
        const int half = int(600 * table.lengthConstants[i] / table.lengthConstants[0]);
        drawing->line(xs[i], boomY - half, xs[i], boomY + half);
    }
    drawing->pen(Colours::black);
    // These are dimension marks between neighbouring elements; the spacing labels below sit
    // centred between the same pairs.
    for (int i = 0; i + 1 < n; ++i)
        drawing->dimension(xs[i], 2640, xs[i + 1], 2640);
    for (int i = 0; i < n; ++i) {
        const Element &e = layout.elements[i];
        makeLabel(this, QString::fromLatin1(e.drawingName), QString::fromLatin1(e.drawingCaption),
                  {xs[i] - 720, 840, 1440, 255}, withAlign(Looks::prompt, Qt::AlignHCenter));
    }
    for (int i = 0; i + 1 < n; ++i)
        makeLabel(this, QString::fromLatin1(layout.spacingNames[i]), QString(),
                  {(xs[i] + xs[i + 1]) / 2 - 600, 2700, 1200, 255},
                  withAlign(Looks::drawnRed, Qt::AlignHCenter))
            ->hide();

    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("FREQUENZA in MHz"), {240, 3240, 2160, 255},
              Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {2400, 3180, 1200, 360},
                             withTip(Looks::field, QStringLiteral("DA 27 A 50 MHz")));
    auto *cmdgamma = makeButton(this, QStringLiteral("cmdgamma"), QStringLiteral("GAMMA MATCH"),
                                {240, 3720, 1620, 420}, Looks::prompt);
    makeExitButton(this, QStringLiteral("cmdesci"), {1980, 3720, 1620, 420}, QStringLiteral("C H I U D I"),
                   Looks::prompt);

    // The frame grows by 300 twips per element plus 240, so it is 1140 twips tall for three
    // elements and 1740 for five.
    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {3840, 3120, 6240, 300 * n + 240});
    for (int i = 0; i < n; ++i) {
        const QString name = QString::fromLatin1(layout.elements[i].labelName);
        makeLabel(Frame1, name, name, {120, 180 + 300 * i, 6000, 270}, Looks::result);
    }
    Frame1->hide();

    makeLabel(this, QStringLiteral("Label5"), layout.note, {240, 4920, 9840, 1140},
              {.family = SansSerif, .points = 8.25, .bold = true, .fore = Colours::darkBlue});

    // Whole centimetres; the last spacing, and in some beams the last element,
    // go through text and so show without a thousands separator.
    std::vector<ResultRow> resultRows;
    for (int i = 0; i < n; ++i) {
        const Element &e = layout.elements[i];
        // Only the last element can skip the thousands separator, and only when the table asks for
        // it.
        const bool plain = i + 1 == n && table.lastElementThroughText;
        resultRows.push_back({e.labelName, e.text, {plain ? figure::size(0).plain() : figure::size(0)}});
        lengths.push_back(e.labelName);
    }
    for (int i = 0; i + 1 < n; ++i) {
        // i + 2 == n picks the last spacing, because there are n-1 spacings.
        const bool plain = i + 2 == n;
        resultRows.push_back({layout.spacingNames[i],
                              "%1 cm.",
                              {plain ? figure::size(0).plain() : figure::size(0)},
                              nullptr,
                              Cleared::Hidden});
        spacings.push_back(layout.spacingNames[i]);
    }
    // Rows are declared as lengths first, then spacings. txtfrequenza_Change writes them by the
    // names kept in `lengths` and `spacings`, so the two lists must match these rows.
    declareResults(resultRows, {.frame = "Frame1"});

    // The first callback recomputes on each edit; the second empties the results.
    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { emptyResults(); });
    onClick(this, cmdgamma, [this] { cmdgamma_Click(); });
}

void YagiWindow::emptyResults() {
    results().clear();
}

void YagiWindow::txtfrequenza_Change() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    // A value of zero or less writes no lengths and clears every result instead.
    if (f <= 0) return emptyResults();
    const YagiDesign d = yagiDesign(table, f);
    ResultLines &r = results();
    // yagiDesign must return at least one length per element label and one spacing per spacing
    // label, or these loops read past its results.
    for (size_t i = 0; i < lengths.size(); ++i)
        r.write(lengths[i], d.elementsCm[i]);
    for (size_t i = 0; i < spacings.size(); ++i)
        r.write(spacings[i], d.spacingsCm[i]);
}

void YagiWindow::cmdgamma_Click() {
    // The gamma-match window is placed by the layout's moveTo once it is showing.
    openCompanion(QStringLiteral("frmgammamatch"), moveTo, {8000, 8000}, Placing::AfterShowing);
}

// The last pair is the moveTo used when opening the gamma-match window. Each element gives its
// result label, result text, drawing label and drawing caption.
frmyagi3::frmyagi3(State &state)
    : YagiWindow(
          state,
          {QStringLiteral("YAGI  3 ELEMENTI    DA  27 A 50 MHz         guadagno 6 - 7 dB rispetto al dipolo"),
           &yagi3Table(),
           {{"lblriflettore", "IL RIFLETTORE E' LUNGO  %1 cm.", "Label1", "RIFLETTORE"},
            {"lblradiatore", "IL RADIATORE E' LUNGO  %1 cm.", "Label2", "RADIATORE"},
            {"lbldirettore", "IL DIRETTORE E' LUNGO  %1 cm.", "Label3", "DIRETTORE"}},
           {"lblspazriflettore", "lblspazdirettore"},
           QStringLiteral(
               "TUTTI GLI ELEMENTI SONO A MASSA NEL PUNTO CENTRALE . E'  STATA ADOTTATA UNA SPAZIATURA DI "
               "RISPETTIVAMENTE  0.2  E  0.1  LAMBDA   L'IMPEDENZA E'  CIRCA  15 OHM  QUINDI OCCORRE UN "
               "ADATTATORE DEL TIPO A GAMMA MATCH. VOLENDO  ALIMENTARE L'ANTENNA CON BALUN 4:1 E HAIRPIN "
               "IL RADIATORE DEVE ESSERE COSTITUITO DA DUE SEMIDIPOLI  ISOLATI DAL BOOM E LEGGERMENTE "
               "ACCORCIATI"),
           {350, 350}}) {}

frmyagi5::frmyagi5(State &state)
    : YagiWindow(
          state,
          {QStringLiteral(
               "YAGI  5 ELEMENTI    DA  30  A  145  MHz         guadagno 9  dB rispetto al dipolo"),
           &yagi5Table(),
           {{"lblriflettore", "IL RIFLETTORE E' LUNGO  %1 cm.", "Label1", "RIFLETTORE"},
            {"lblradiatore", "IL RADIATORE E' LUNGO  %1 cm.", "Label2", "RADIATORE"},
            {"lbl1direttore", "IL 1 DIRETTORE E' LUNGO  %1 cm.", "Label3", "1 DIRETTORE"},
            {"lbl2direttore", "IL 2 DIRETTORE E' LUNGO  %1 cm.", "Label6", "2 DIRETTORE"},
            {"lbl3direttore", "IL 3 DIRETTORE E' LUNGO  %1 cm.", "Label7", "3 DIRETTORE"}},
           {"lblspazriflettore", "lblspaz1direttore", "lblspaz2direttore", "lblspaz3direttore"},
           QStringLiteral(
               "OCCORRE UN ADATTATORE DEL TIPO A GAMMA MATCH.   TUTTI GLI ELEMENTI SONO A MASSA NEL PUNTO "
               "CENTRALE .   ADOTTANDO UN RADIATORE COSTITUITO DA DUE SEMIDIPOLI ISOLATI DAL BOOM L'ANTENNA "
               "ANDRA'   ALIMENTATA CON  HAIRPIN E RELATIVO BALUN"),
           {200, 200}}) {}

void registerYagiWindows(FormRegistry &registry) {
    registry.add<frmyagi3>();
    registry.add<frmyagi5>();
}
