/*
 * Builds the radiation-resistance calculator in two variants, whip or short dipole, and the
 * L-network calculator for an antenna shorter than a quarter wave. The shared
 * RadiationResistanceWindow constructor lays out the length and frequency fields, empty result
 * labels and a schematic, all chosen by the whip flag. It declares result rows keyed by label name
 * and wires the calculate button, whose handler parses both fields, asks whipResistance or
 * shortDipoleResistance for a result and writes each figure under the same label names.
 * frmreteadattamento follows the same sequence with shortAntennaNetwork, and adds a button that
 * opens frmbobine beside it.
 */
#include "antennas/radiationresistance.h"

#include "antennas/calc/radiationresistance.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

// ---------------------------------------------------------------------------
// Radiation resistance

RadiationResistanceWindow::RadiationResistanceWindow(bool whip) : m_whip(whip) {
    design(whip ? QStringLiteral("RESISTENZA DI RADIAZIONE APPROSSIMATA DI UNO STILO ")
                : QStringLiteral(
                      "RESISTENZA DI RADIAZIONE APPROSSIMATIVA DI UN DIPOLO PIU' CORTO DI 1/2 LAMBDA"),
           10080, 6000);

    makeLabel(this, QStringLiteral("Label3"),
              whip ? QStringLiteral("LUNGHEZZA DELLO STILO in mt.  :")
                   : QStringLiteral("LUNGHEZZA DEL DIPOLO in mt.  :"),
              {240, 330, 3735, 255}, Looks::prompt);
    // Each variant gives this field its own tooltip, and the frequency field below gets one the
    // same way.
    txtlunghezza =
        makeField(this, QStringLiteral("txtlunghezza"), {4080, 240, 1335, 405},
                  withTip(Looks::blueField, whip ? QStringLiteral("MAX 1/4 LAMBDA")
                                                 : QStringLiteral("frequenza di risonanza dipolo")));
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("USATO ALLA FREQUENZA DI  MHz  :"),
              {240, 870, 3735, 255}, Looks::prompt);
    txtfrequenza =
        makeField(this, QStringLiteral("txtfrequenza"), {4080, 780, 1335, 405},
                  withTip(Looks::blueField, whip ? QStringLiteral("frequenza di lavoro")
                                                 : QStringLiteral("frequenza di risonanza dipolo")));
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("C A L C O L A"),
                                  {240, 1440, 2415, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {3000, 1440, 2415, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeDecimalHint(this, QStringLiteral("Label4"), {240, 2040, 5175, 255}, Looks::hint,
                    QStringLiteral("separare i decimali con il punto del tastierino numerico"));
    // Only one of these two labels is created. The dipole variant builds its own "Label5" later,
    // inside its drawing, so each variant ends up with exactly one label of that name.
    if (whip)
        makeLabel(this, QStringLiteral("Label5"), QStringLiteral("FINO AD UN MASSIMO DI 1/4 LAMBDA"),
                  {240, 2400, 5175, 255}, Looks::prompt);
    else
        makeLabel(this, QStringLiteral("Label6"), QStringLiteral(" FREQUENZE AMMISSIBILI : da 1 a 50 MHz"),
                  {240, 2400, 5175, 255}, Looks::prompt);

    // The three result labels start empty and are filled only by the rows declared further down,
    // which use these same names as keys.
    makeLabel(this, QStringLiteral("lblrr"), QString(), {240, 3240, 9600, 375}, Looks::result);
    makeLabel(this, QStringLiteral("lblgradi"), QString(), {240, 3780, 9600, 375}, Looks::result);
    makeLabel(this, QStringLiteral("lblrisonanza"), QString(), {240, 4320, 9600, 375}, Looks::result);
    makeCallSign(this, QStringLiteral("lblzorva"), {8640, 5520, 1215, 255});
    auto *drawing = new Schematic(this);
    // In the whip drawing y grows downwards. The whip runs from its tip at 360 down to 2400, where
    // the insulator box (2400 to 2640) begins. The feed lead leaves the socket at (7200, 2760),
    // rises at riser 7500 to joint 2160, then turns right to the whip at 7800, above the
    // insulator.
    if (whip) {
        // A whip standing on its base insulator. The coax arrives at a
        // socket beside the base: its centre pin's lead rises beside the
        // insulator and meets the whip above it, at a dotted joint, as on the
        // dipole; its shell goes to ground.
        constexpr int x = 7800, feedY = 2760, riser = x - 300, joint = 2160;
        drawing->pen(Colours::black, 4)
            .line(x, 360, x, 2400)
            .openEnd({x, 360}, QStringLiteral("the whip's tip"));
        // The grey fill is set for the insulator's rectangle only and cleared again straight
        // after, so later shapes on this drawing are not filled.
        drawing->pen(Colours::black, 2).fill(Colours::lightGrey).rect(x - 120, 2400, 240, 240).fill(QColor());
        // Registers the insulator as a part whose single named connection sits at the whip's base,
        // (7800, 2400).
        drawing->part(Circuit::Kind::Other, QStringLiteral("base insulator"),
                      {{QStringLiteral("whip"), {x, 2400}}});
        const QPoint socket(x - 600, feedY);
        // The shell point sits on the socket's bottom edge. Its lead drops 60 from there to the
        // ground symbol drawn two lines below.
        const QPoint shell = Schematic::coaxShell(socket, Qt::BottomEdge);
        drawing->pen(Colours::darkGreen).coaxSocket(socket);
        drawing->pen(Colours::darkGreen, 2)
            .polyline({Schematic::coaxPin(socket, Qt::RightEdge), {riser, feedY}, {riser, joint}, {x, joint}})
            .line(shell.x(), shell.y(), shell.x(), shell.y() + 60);
        drawing->pen(Colours::black, 3).dot({x, joint});
        drawing->pen(Colours::black, 2).ground({shell.x(), shell.y() + 60});
        // The dimension runs beside the whip from tip (360) to base (2400), 360 to its right.
        // lbllunghezza sits at x+480, halfway down at 1260, to carry the length written by
        // cmdcalcola_Click.
        drawing->pen(Colours::black).dimension(x + 360, 360, x + 360, 2400);
        makeLabel(this, QStringLiteral("lbllunghezza"), QString(), {x + 480, 1260, 1335, 255},
                  withTip(Looks::drawn, QStringLiteral("semidipolo 1/4 lambda")));
        // The label spans 5400 to 6855 and is right-aligned, so its text ends just left of the
        // socket at 7200.
        makeLabel(this, QStringLiteral("Label2"), QStringLiteral("discesa coax"),
                  {x - 2400, feedY - 120, 1455, 255},
                  withTip(withAlign(Looks::prompt, Qt::AlignRight | Qt::AlignVCenter),
                          QStringLiteral("centrale dipolo")));
    } else {
        // Two arms meeting at the centre insulator. The coax comes down to a
        // socket beneath it: its centre pin goes up to the left arm, its
        // shell to the right one.
        constexpr int y = 960, centre = 7920, leftJoint = centre - 300, rightJoint = centre + 300;
        // The two arms stop 120 either side of the centre, at 7800 and 8040. This leaves exactly
        // the 240-wide gap the centre insulator fills.
        drawing->pen(Colours::black, 4).line(5880, y, centre - 120, y).line(centre + 120, y, 9960, y);
        drawing->openEnd({5880, y}, QStringLiteral("the dipole's tip"))
            .openEnd({9960, y}, QStringLiteral("the dipole's tip"));
        drawing->pen(Colours::black, 2)
            .fill(Colours::lightGrey)
            .rect(centre - 120, y - 120, 240, 240)
            .fill(QColor());
        drawing->part(Circuit::Kind::Other, QStringLiteral("centre insulator"),
                      {{QStringLiteral("left arm"), {centre - 120, y}},
                       {QStringLiteral("right arm"), {centre + 120, y}}});
        // The socket sits below the left joint (7620, 1800). Its pin lead rises straight to the
        // left arm, and its shell lead goes right to 8220 before rising to the right arm.
        const QPoint socket(leftJoint, 1800);
        const QPoint shell = Schematic::coaxShell(socket, Qt::RightEdge);
        drawing->pen(Colours::darkGreen).coaxSocket(socket);
        drawing->pen(Colours::darkGreen, 2)
            .line(leftJoint, Schematic::coaxPin(socket, Qt::TopEdge).y(), leftJoint, y)
            .polyline({shell, {rightJoint, shell.y()}, {rightJoint, y}});
        // Dots mark the two joints, 300 either side of the centre and so 180 outside the
        // insulator.
        drawing->pen(Colours::black, 3).dot({leftJoint, y}).dot({rightJoint, y});
        // This dimension spans only the right arm, from the insulator to the tip. That is why the
        // dipole branch of cmdcalcola_Click writes half the typed length into lbllunghezza.
        drawing->pen(Colours::black).dimension(centre + 120, y - 240, 9960, y - 240);
        makeLabel(this, QStringLiteral("lbllunghezza"), QString(), {8400, y - 600, 1575, 255},
                  withTip(Looks::drawn, QStringLiteral("semidipolo 1/4 lambda")));
        makeLabel(this, QStringLiteral("Label5"), QStringLiteral("max 1/4 lambda"),
                  {8280, y + 120, 1575, 255},
                  withTip(Looks::prompt, QStringLiteral("semidipolo 1/4 lambda")));
        makeLabel(this, QStringLiteral("Label2"), QStringLiteral("discesa coax"),
                  {rightJoint + 180, 1680, 1455, 255},
                  withTip(Looks::prompt, QStringLiteral("centrale dipolo")));
    }

    // A very short antenna radiates next to nothing, which is still something:
    // its resistance keeps its digits. The dipole's degrees are the product of
    // the typed values with every digit it has; the drawing shows the whip as
    // typed, or the half dipole worked out from it, every digit of it.
    static constexpr ResultRow dipoleRows[] = {
        {"lblrr", "RESISTENZA DI RADIAZIONE = OHM %1", {figure::reading(1).plain()}},
        {"lblgradi", "corrisponde a gradi elettrici: %1", {figure::angle(0).exact()}},
        {"lblrisonanza", "per risuonare dovrebbe essere lungo mt. %1", {figure::size(1)}},
        {"lbllunghezza", "%1", {figure::size(0).exact()}},
    };
    // Both tables hold the same four label names in the same order and differ only in how each
    // figure is formatted. The whip echoes its length as typed, with "mt" appended.
    static constexpr ResultRow whipRows[] = {
        {"lblrr", "RESISTENZA DI RADIAZIONE = OHM %1", {figure::reading(1).plain()}},
        {"lblgradi", "corrisponde a gradi elettrici: %1", {figure::angle(2)}},
        {"lblrisonanza", "per risuonare dovrebbe essere lungo mt. %1", {figure::size(2)}},
        {"lbllunghezza", "%1 mt", {figure::typed()}},
    };
    // Both tables are static, so the span handed over here still points at live data after the
    // constructor returns.
    declareResults(whip ? std::span<const ResultRow>(whipRows) : std::span<const ResultRow>(dipoleRows));

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void RadiationResistanceWindow::cmdcalcola_Click() {
    // Neither value is checked here. Empty or wrong input is left for the calculation's verdict to
    // report.
    const double f = parseLeadingNumber(txtfrequenza->text());
    const double lunghezza = parseLeadingNumber(txtlunghezza->text());
    const RadiationResistance r = m_whip ? whipResistance(lunghezza, f) : shortDipoleResistance(lunghezza, f);
    // Both refusals point the user at the length field, including the one for missing data. Any
    // verdict other than these two and Computed returns without a message and leaves the labels as
    // they were.
    if (r.verdict == Verdict::MissingData) return refuse(txtlunghezza, Messages::missingData);
    if (r.verdict == Verdict::TooLarge) return refuse(txtlunghezza, QStringLiteral("FINO A 1/4 LAMBDA"));
    if (r.verdict != Verdict::Computed) return;
    ResultLines &lines = results();
    lines.write("lblrr", r.ohms);
    lines.write("lblgradi", r.degrees);
    lines.write("lblrisonanza", r.resonantM);
    // The whip shows its typed length; the dipole shows one arm. For example, a 4 m dipole puts 2
    // on the drawing, which matches the dimension over a single arm.
    lines.write("lbllunghezza", m_whip ? lunghezza : lunghezza / 2);
}

// ---------------------------------------------------------------------------
// L network for short antennas

frmreteadattamento::frmreteadattamento(State &) {
    // The State argument is not used by this window.
    design(QStringLiteral("RETE DI ADATTAMENTO PER ANTENNE PIU' CORTE DI 1/4 LAMBDA"), 11280, 7800);

    makeLabel(this, QStringLiteral("lblfrequenza"), QStringLiteral("FREQUENZA IN MHz"), {240, 330, 6015, 255},
              Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {6360, 240, 1335, 405}, Looks::blueField);
    makeLabel(this, QStringLiteral("lblresistenza"), QStringLiteral("COMPONENTE RESISTIVA IN OHM"),
              {240, 870, 6015, 255}, Looks::prompt);
    txtresistenza = makeField(this, QStringLiteral("txtresistenza"), {6360, 780, 1335, 405},
                              withTip(Looks::blueField, QStringLiteral("INFERIORE AI 50 OHM")));
    makeLabel(this, QStringLiteral("lblreattanzacapacitiva"),
              QStringLiteral("COMPONENTE REATTIVA IN OHM (si può tralasciare il segno meno)"),
              {240, 1410, 6015, 255}, Looks::prompt);
    txtreattanza = makeField(
        this, QStringLiteral("txtreattanza"), {6360, 1320, 1335, 405},
        withTip(Looks::blueField, QStringLiteral("VIENE SEMPRE CONSIDERATA COME REATTANZA CAPACITIVA")));

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 2040, 2055, 495}, Looks::button);
    auto *cmdchiamabobine =
        makeButton(this, QStringLiteral("cmdchiamabobine"), QStringLiteral("COSTR.BOBINE"),
                   {2460, 2040, 2055, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {4680, 2040, 2175, 495}, QStringLiteral("C H I U D I"),
                   Looks::button);
    makeDecimalHint(this, QStringLiteral("Label2"), {240, 2640, 6615, 255}, Looks::hint,
                    QStringLiteral("USARE IL PUNTO PER SEPARARE EVENTUALI DECIMALI"));
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("R < 50 OHM      X < ZERO"),
              {240, 3000, 6615, 255}, Looks::prompt);

    makeLabel(this, QStringLiteral("lblserie"), QString(), {240, 3480, 10800, 375}, Looks::result);
    makeLabel(this, QStringLiteral("lblparallelo"), QString(), {240, 3960, 10800, 375}, Looks::result);
    makeLabel(
        this, QStringLiteral("lblcommento"),
        QStringLiteral(
            "UN' ANTENNA TROPPO CORTA PER RISUONARE AD UNA DETERMINATA FREQUENZA PRESENTA UNA REATTANZA "
            "DI TIPO CAPACITIVO. QUALORA DELL'IMPEDENZA COMPLESSIVA SIA NOTA LA COMPONENTE PURAMENTE "
            "RESISTIVA E LA COMPONENTE REATTIVA,  SI PUO' DETERMINARE TEORICAMENTE I VALORI DEI "
            "COMPONENTI DELLA RETE A  \" L \" DI ADATTAMENTO."),
        {240, 4560, 10800, 975}, Looks::note);
    makeCallSign(this, QStringLiteral("Label3"), {9840, 7380, 1215, 255});

    // Transmitter on the left: its hot terminal feeds the capacitor to ground
    // and the coil in series up to the antenna; its return terminal, below,
    // goes to ground on its own lead.
    auto *drawing = new Schematic(this);
    // In this drawing y grows downwards. The hot terminal at (2400, 6480) leads to node 4200,
    // where the capacitor drops to ground at 7260 and the coil runs to 6600, then a wire reaches
    // the antenna at 7800. The return terminal sits 480 lower, at 6960.
    constexpr int y = 6480, tx = 2400, node = 4200, coilEnd = 6600, aerial = 7800, groundY = 7260,
                  txReturn = 6960;
    // Terminal leads start 45 past the terminal point, the same offset every terminal lead in
    // these windows uses.
    drawing->pen(Colours::black, 2).terminal({tx, y}).line(tx + 45, y, node, y);
    drawing->coil({node, y}, {coilEnd, y}, 5);
    drawing->line(coilEnd, y, aerial, y).antenna({aerial, y});
    // The dot marks the node where the capacitor, the coil and the line from the transmitter meet.
    drawing->capacitor({node, y}, {node, groundY}).ground({node, groundY}).dot({node, y});
    drawing->terminal({tx, txReturn}).line(tx, txReturn + 45, tx, groundY).ground({tx, groundY});
    // lbll sits 420 above the coil's line and lblc to the right of the capacitor. They take the
    // same values as the second figures of lblserie and lblparallelo.
    makeLabel(this, QStringLiteral("lbll"), QString(), {4800, y - 420, 2415, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lblc"), QString(), {node + 360, 6780, 2415, 255}, Looks::drawn);
    // Beside the pair of terminals, between them.
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("al tx 50 Ohm"), {840, 6600, 1455, 255},
              Looks::drawn);

    // The units stand before the figures. Whole ohms from one up, rounded
    // down; a reactance below one ohm keeps its digits.
    static constexpr ResultRow resultRows[] = {
        {"lbll", "\u00b5H  %1", {figure::size(2).part()}},
        {"lblc", "pF  %1", {figure::size(1).plain().part()}},
        {"lblserie",
         "LA REATTANZA SERIE COMPLESSIVA E'+/- %1 OHM PARI A \u00b5HENRY %2",
         {figure::wholeSize(Whole::Down).plain(), figure::size(2).part()}},
        {"lblparallelo",
         "LA REATTANZA PARALLELO E'+/- %1 OHM PARI A  pF %2",
         {figure::wholeSize(Whole::Down).plain(), figure::size(1).plain().part()}},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
}

void frmreteadattamento::cmdcalcola_Click() {
    // All three fields are parsed without checks. Empty or wrong values come back through the
    // network's verdict.
    const ShortAntennaNetwork n = shortAntennaNetwork(parseLeadingNumber(txtfrequenza->text()),
                                                      parseLeadingNumber(txtresistenza->text()),
                                                      parseLeadingNumber(txtreattanza->text()));
    // Missing data is reported at the frequency field and a resistance that is too large at the
    // resistance field. Any other verdict continues to the writes below.
    if (n.verdict == Verdict::MissingData)
        return refuse(txtfrequenza, QStringLiteral("DATI ERRATI O MANCANTI"));
    if (n.verdict == Verdict::TooLarge) return refuse(txtresistenza, QStringLiteral("MAX RESISTENZA 49 OHM"));
    ResultLines &r = results();
    // The network's q is passed to the result lines before any row is written.
    r.designedAtQ(n.q);
    r.write("lbll", n.microhenries);
    r.write("lblc", n.picofarads);
    // Each of these rows takes two figures, ohms for %1 and the component value for %2, in the
    // order of the declared format.
    r.write("lblserie", {n.seriesOhms, n.microhenries});
    r.write("lblparallelo", {n.parallelOhms, n.picofarads});
}

void frmreteadattamento::cmdchiamabobine_Click() {
    // Opens frmbobine as a companion of this window, with a position and a size given here.
    openCompanion(QStringLiteral("frmbobine"), {180, 180}, {4100, 3000});
}

// RadiationResistanceWindow is not registered itself. Only its two subclasses are, each of which
// fixes the whip flag.
void registerRadiationResistanceWindows(FormRegistry &registry) {
    registry.add<frmresradiazione>();
    registry.add<frmresradiazionestilo>();
    registry.add<frmreteadattamento>();
}
