/*
 * Builds the Windom and G5RV windows and registers them. In the Windom window an option stores a
 * half- or full-wave length in the State, and each change of the frequency text passes that length
 * and the text's leading number to windomRadiator. Its result either fills the two hidden length
 * labels or clears them. The G5RV window declares nine fixed result rows, three per variant and
 * keyed by g5rvKeys, and switching its option writes the chosen variant's three rows into the same
 * three labels.
 */
#include "antennas/offcentredipoles.h"

#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/schematic.h"

namespace {
// The G5RV's three lines, and a key for each variant's text of each.
constexpr const char *g5rvLines[] = {"lblbraccio", "lbladattamento", "Label1"};
// Rows are indexed by int(G5rv) and columns follow g5rvLines, so Original, Zs6bkw and Shortened
// must convert to 0, 1 and 2.
constexpr const char *g5rvKeys[3][3] = {{"lblbraccio 1", "lbladattamento 1", "Label1 1"},
                                        {"lblbraccio 2", "lbladattamento 2", "Label1 2"},
                                        {"lblbraccio 3", "lbladattamento 3", "Label1 3"}};
} // namespace

// ---------------------------------------------------------------------------
// Windom

frmantpresacalcolata::frmantpresacalcolata(State &state) : st(state) {
    design(QStringLiteral("ANTENNA A PRESA CALCOLATA   -   WINDOM"), 10560, 6600);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("LUNGHEZZA RADIATORE"),
                             {240, 120, 3855, 1095}, Looks::prompt);
    // Index 0 becomes WindomLength::HalfWave in Option1_Click, and any other index becomes
    // FullWave.
    Option1.add(Frame1, 0, QStringLiteral("A MEZZO LAMBDA"), {240, 300, 3375, 315}, Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("A LAMBDA INTERO"), {240, 660, 3375, 315}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("FREQUENZA IN MHz :"), {4440, 450, 2175, 255},
              Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {6720, 360, 1335, 405}, Looks::blueField);
    makeExitButton(this, QStringLiteral("cmdchiudi"), {8400, 360, 1935, 435}, QStringLiteral("C H I U D I"),
                   Looks::button);

    // The radiator with its feed point a third of the way along, the balun
    // and the coax going down to the station. The coax leaves the balun
    // from a socket beneath it: the pin's lead goes straight up to the
    // balun, the shell's up beside it.
    auto *drawing = new Schematic(this);
    // The feed point sits 33% along the wire in integer twips: 600 + 9360 * 33 / 100 = 600 + 3088
    // = 3688, with the fraction dropped by integer division.
    constexpr int y = 2160, left = 600, right = 9960, feed = left + (right - left) * 33 / 100;
    constexpr int balunBottom = y + 600, shellLead = feed + 300;
    // The radiator is parted at the feed point, each side on its own balun lead.
    drawing->pen(Colours::black, 4).line(left, y, feed - 120, y).line(feed + 120, y, right, y);
    drawing->openEnd({left, y}, QStringLiteral("the radiator's tip"))
        .openEnd({right, y}, QStringLiteral("the radiator's tip"));
    // The grey box spans feed ± 360 and runs from y + 120 down to balunBottom; the fill is reset
    // straight after it, so later shapes in this drawing are not filled.
    drawing->pen(Colours::black, 2)
        .fill(Colours::lightGrey)
        .rect(feed - 360, y + 120, 720, 480)
        .fill(QColor());
    // The balanced terminals sit under the two ends of the gap in the radiator, and the other two
    // sit on the box's lower edge, where the coax leads end.
    drawing->part(Circuit::Kind::Balun, QStringLiteral("balun"),
                  {{QStringLiteral("balanced a"), {feed - 120, y + 120}},
                   {QStringLiteral("balanced b"), {feed + 120, y + 120}},
                   {QStringLiteral("centre"), {feed, balunBottom}},
                   {QStringLiteral("shield"), {shellLead, balunBottom}}});
    // Short drops from each cut end of the radiator to the top of the balun box join the wire to
    // the balanced terminals.
    drawing->line(feed - 120, y, feed - 120, y + 120).line(feed + 120, y, feed + 120, y + 120);
    const QPoint socket(feed, y + 1200);
    // The shell point is taken on the socket's right side, the same side as shellLead, so its lead
    // runs right and then up.
    const QPoint shell = Schematic::coaxShell(socket, Qt::RightEdge);
    drawing->pen(Colours::darkGreen).coaxSocket(socket);
    // The pin's lead drops straight from the centre terminal at x = feed to the top of the socket,
    // so the socket must stay centred under the feed point.
    drawing->pen(Colours::darkGreen, 2)
        .line(feed, balunBottom, feed, Schematic::coaxPin(socket, Qt::TopEdge).y())
        .polyline({shell, {shellLead, shell.y()}, {shellLead, balunBottom}});
    // The feed distance runs from the far end to the feed point, where the
    // coax comes down; a short mark carries the end down to it.
    drawing->pen(Colours::black)
        .dimension(left, y - 300, right, y - 300)
        .dimension(left, y + 900, feed, y + 900);
    {
        // The mark is part of the measure, not a wire.
        Schematic::Sketch mark(*drawing);
        // Drawn while mark is alive, so it takes the sketch style. It runs from just below the
        // wire to past the lower dimension at y + 900, tying that measure's left end to the
        // radiator's tip.
        drawing->line(left, y + 60, left, y + 1020);
    }
    // Both result labels start empty and hidden, and their rows are Cleared::Hidden, so a clear
    // hides them again.
    makeLabel(this, QStringLiteral("lblm"), QString(), {4800, y - 660, 1695, 255}, Looks::warning)->hide();
    makeLabel(this, QStringLiteral("lblpresa"), QString(), {1200, y + 960, 1575, 255}, Looks::warning)
        ->hide();
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("BALUN"), {feed + 480, y + 240, 855, 255},
              Looks::prompt);
    // Placed right of the shell lead and 128 above the socket's centre, so the 255-high label is
    // centred on it.
    makeLabel(this, QStringLiteral("lbldiscesa"), QStringLiteral("DISCESA  AL RxTx"),
              {shellLead + 120, socket.y() - 128, 2055, 255}, Looks::prompt);

    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral(
                  "SI TRATTA DI UN SISTEMA RADIANTE ORMAI IN DISUSO NELLA VERSIONE ORIGINALE ALIMENTATA "
                  "CON UN SOLO FILO PERCORSO DA ALTA TENSIONE.   ADOTTANDO UN BALUN CON RAPPORTO OPPORTUNO "
                  "SI PUO'  UTILIZZARE IL NORMALE CAVO COASSIALE."),
              {240, 3840, 10080, 735}, Looks::note);
    makeLabel(this, QStringLiteral("Label4"),
              QStringLiteral(
                  "SE REALIZZATA ORIZZONTALMENTE L'IMPEDENZA E' CIRCA 300 OHM E RICHIEDE UN BALUN 6:1, "
                  "NELLA CONFIGURAZIONE A INVERTED V DIMINUISCE L'IMPEDENZA E PUO' ESSERE CONVENIENTE UN "
                  "RAPPORTO 4:1. LA LUNGHEZZA DEI SEMIBRACCI RISENTE MOLTO DELL'ALTEZZA DAL SUOLO E "
                  "SOLITAMENTE OCCORRE ACCORCIARE. QUINDI LE MISURE SONO INDICATIVE"),
              {240, 4680, 10080, 975}, Looks::note);

    // The feed distance from the total length before it is rounded.
    static constexpr ResultRow resultRows[] = {
        {"lblm", "%1 mt.", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"lblpresa", "%1 mt.", {figure::size(2).plain()}, nullptr, Cleared::Hidden},
    };
    // The row keys must match the label object names given above; the values arrive through
    // results().write in txtfrequenza_Change.
    declareResults(resultRows);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    // The first callback recomputes on each change; the second empties both result lines.
    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { results().clear(); });
}

// Any lengths shown were for the other radiator, so the results and the typed frequency are both
// cleared. st.length is set last and is read by the next frequency change.
void frmantpresacalcolata::Option1_Click(int index) {
    results().clear();
    txtfrequenza->clear();
    st.length = index == 0 ? WindomLength::HalfWave : WindomLength::FullWave;
}

void frmantpresacalcolata::txtfrequenza_Change() {
    // Nothing is checked here: windomRadiator gets whatever parseLeadingNumber returns, and its
    // shown flag alone decides whether anything appears.
    const WindomRadiator w = windomRadiator(st.length, parseLeadingNumber(txtfrequenza->text()));
    // Returning the void result of clear() ends the handler with both lines hidden.
    if (!w.shown) return results().clear();
    // Each write is formatted by its row: two decimals in "%1 mt.", with the feed distance in
    // plain form.
    results().write("lblm", w.totalM);
    results().write("lblpresa", w.feedM);
}

// ---------------------------------------------------------------------------
// G5RV

frmantg5rv::frmantg5rv(State &) {
    design(QStringLiteral("ANTENNA TIPO G5RV"), 10560, 7680);

    // The exit button comes first in the tab order: it has the focus at opening.
    makeExitButton(this, QStringLiteral("cmdesci"), {8280, 6480, 2055, 495}, QStringLiteral("E S C I"),
                   Looks::button);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {240, 120, 5175, 1335});
    const QString captions[] = {QStringLiteral("VERSIONE ORIGINALE   3.6 - 28 MHz"),
                                QStringLiteral("VERSIONE TIPO ZS6BKW   3.6 - 28 MHz"),
                                QStringLiteral("VERSIONE ACCORCIATA   7 - 28  MHz")};
    // The buttons are parented to Frame1; the array only holds them until their toggled signals
    // are connected below.
    OptionButton *options[3];
    for (int i = 0; i < 3; ++i) {
        options[i] = new OptionButton(captions[i], Frame1);
        options[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        options[i]->setGeometry(twips(240, 180 + i * 360, 4695, 315));
        applyLook(options[i], Looks::prompt);
    }
    // This is checked before any toggled connection exists, so no handler runs at opening and the
    // labels keep the texts given to them in this constructor.
    options[0]->setChecked(true);

    makeLabel(this, QStringLiteral("Label5"),
              QStringLiteral(
                  "NE SONO STATE PRODOTTE DIVERSE VERSIONI CARATTERIZZATE DALL'OTTIMIZZAZIONE IN UNA BANDA "
                  "A SCAPITO DELLE ALTRE"),
              {5640, 240, 4695, 735}, Looks::drawn);

    // The dipole, the ladder line from its centre, the balun and tuner box and
    // the coax to the station.
    auto *drawing = new Schematic(this);
    constexpr int y = 2040, centre = 5280, box = 4440;
    // The dipole is cut 90 either side of the centre, where the two ladder-line conductors leave
    // it.
    drawing->pen(Colours::black, 4).line(600, y, centre - 90, y).line(centre + 90, y, 9960, y);
    drawing->pen(Colours::darkBlue, 2)
        .line(centre - 90, y, centre - 90, box)
        .line(centre + 90, y, centre + 90, box);
    {
        // The ladder line's spreaders are insulators, not conductors.
        Schematic::Sketch spreaders(*drawing);
        // Rungs go every 240 from y + 240 while they are above the box: 2280 up to 4200, which
        // makes nine rungs.
        for (int rung = y + 240; rung < box; rung += 240)
            drawing->line(centre - 90, rung, centre + 90, rung);
    }
    drawing->openEnd({600, y}, QStringLiteral("the dipole's tip"))
        .openEnd({9960, y}, QStringLiteral("the dipole's tip"));
    // An open box: its name stands inside it on the paper.
    drawing->pen(Colours::black, 2).rect(centre - 840, box, 1680, 480);
    drawing->part(Circuit::Kind::Balun, QStringLiteral("balun tuner"),
                  {{QStringLiteral("balanced a"), {centre - 90, box}},
                   {QStringLiteral("balanced b"), {centre + 90, box}},
                   {QStringLiteral("centre"), {centre, box + 480}},
                   {QStringLiteral("shield"), {centre + 420, box + 480}}});
    // The coax to the station leaves the box from a socket beneath it: the
    // pin's lead goes straight up to the box, the shell's up beside it.
    const QPoint socket(centre, box + 900);
    // The shell's lead leaves the socket's right side, runs across to centre + 420 and climbs to
    // the shield terminal.
    const QPoint shell = Schematic::coaxShell(socket, Qt::RightEdge);
    drawing->pen(Colours::darkGreen).coaxSocket(socket);
    drawing->pen(Colours::darkGreen, 2)
        .line(centre, box + 480, centre, Schematic::coaxPin(socket, Qt::TopEdge).y())
        .polyline({shell, {centre + 420, shell.y()}, {centre + 420, box + 480}});
    // This marks one arm only, from the ladder line's right conductor to the tip; the next
    // dimension is the matching line's length, down to the box.
    drawing->pen(Colours::black).dimension(centre + 90, y - 300, 9960, y - 300);
    drawing->dimension(centre - 360, y + 60, centre - 360, box);

    // This text, like lbladattamento's and Label1's, is what shows until an option is switched;
    // each of the three labels is also a result line that showVariant rewrites.
    makeLabel(this, QStringLiteral("lblbraccio"), QStringLiteral("15.55 m"), {7200, y - 660, 1335, 255},
              withTip(Looks::drawn, QStringLiteral("semidipolo 1/4 lambda")));
    makeLabel(this, QStringLiteral("lbladattamento"), QStringLiteral("10.35 m"), {3720, 3120, 1215, 255},
              Looks::drawn);
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("SCALETTA  10 -12 cm"),
              {centre + 360, 3120, 2175, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("BALUN TUNER"),
              {centre - 720, box + 120, 1440, 255}, withAlign(Looks::prompt, Qt::AlignHCenter));
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("discesa coax 50 ohm"),
              {centre + 540, socket.y() - 128, 2175, 255},
              withTip(Looks::prompt, QStringLiteral("centrale dipolo")));
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("LA LUNGHEZZA DELLA LINEA DI ADATTAMENTO DIPENDE ANCHE DALLA TIPOLOGIA DI "
                             "COSTRUZIONE E DALLA DISTANZA DEI CONDUTTORI. SE REALIZZATA IN PIATTINA TV  "
                             "(300 ohm) RIDURLA A CIRCA 9.2 m"),
              {240, 5760, 7815, 615}, Looks::note);
    makeLabel(this, QStringLiteral("Label4"),
              QStringLiteral(
                  "L'IMPEDENZA DELLA LINEA VA DA 300 A 500 OHM E PIU' MA AGGIUSTANDONE LA LUNGHEZZA "
                  "ALL'ESTREMITA' INFERIORE DOVREBBE AVVICINARSI AI 50 OHM, ALMENO NELLA BANDA PREFERITA. "
                  "E' UTILE INTERPORRE UN BALUN 1:1 E UN ADATTATORE D'ANTENNA. LA TARATURA SARA' QUINDI UN "
                  "COMPROMESSO TRA LE VARIE BANDE."),
              {240, 6480, 7815, 855}, Looks::note);
    makeCallSign(this, QStringLiteral("lblzorva"), {9120, 7200, 1215, 255});

    // Each variant's three texts, fixed with their points and blanks.
    std::vector<ResultRow> resultRows;
    std::vector<QByteArray> texts;
    // Three variants by three lines; reserving space keeps texts from reallocating while pointers
    // into its elements are handed to the rows.
    texts.reserve(9);
    for (const G5rv which : {G5rv::Original, G5rv::Zs6bkw, G5rv::Shortened}) {
        const G5rvVariant v = g5rvVariant(which);
        // These are in g5rvLines order, so variantTexts[line] goes to the label that
        // g5rvLines[line] names.
        const QString variantTexts[] = {v.arm, v.matchingLine, v.note};
        for (int line = 0; line < 3; ++line) {
            texts.push_back(variantTexts[line].toUtf8());
            // The variant text itself is the row's format, with no figures, filed under that
            // variant's key for the line; the nine rows share three labels.
            resultRows.push_back(
                {g5rvLines[line], texts.back().constData(), {}, g5rvKeys[int(which)][line], Cleared::Kept});
        }
    }
    declareResults(resultRows);

    for (int i = 0; i < 3; ++i)
        QObject::connect(options[i], &QAbstractButton::toggled, this, [this, i](bool on) {
            // toggled also fires with false for the button being switched off; only the button
            // switched on acts.
            if (!on) return;
            guarded([this, i] {
                if (i == 0)
                    Option1_Click();
                else if (i == 1)
                    Option2_Click();
                else
                    Option3_Click();
            });
        });
}

void frmantg5rv::showVariant(G5rv which) {
    // Writing a key with no value puts that row's fixed text in its label, so all three labels
    // show the chosen variant.
    for (const char *key : g5rvKeys[int(which)])
        results().write(key);
}

void registerOffCentreDipoleWindows(FormRegistry &registry) {
    registry.add<frmantpresacalcolata>();
    registry.add<frmantg5rv>();
}
