/*
 * Builds the window for a small transmitting magnetic loop, with its information page and its page
 * on the coupling capacitor. On the main window, a shape is chosen from three option buttons and
 * four values are typed. The constructor declares every result line once through declareResults.
 * cmdcalcola_Click passes the shape and values to magneticLoop, then writes the returned figures
 * into those lines by name through results(), so each name written must match a name or key in
 * resultRows. Form_Load shows the shape frame and clears the results. A computation hides the
 * frame and moves the title label into its place. The info and capacitor buttons open the other
 * two pages modally.
 */
#include "antennas/magneticloop.h"

#include "antennas/calc/magneticloop.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/printing.h"
#include "common/schematic.h"

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <algorithm>

// ---------------------------------------------------------------------------
// The loop window

frmloop::frmloop(State &) {
    design(QStringLiteral("ANTENNE MAGNETICHE A LOOP DI PICCOLA DIMENSIONE"), 11280, 7680);

    // The shape comes first in the tab order: "Circolare" takes the opening focus.
    fraforma = makeFrame(this, QStringLiteral("fraforma"), QStringLiteral("Forma del loop"),
                         {480, 900, 4920, 720}, withTip(Looks::prompt, QStringLiteral("scegli la forma")));
    // cmdcalcola_Click maps index 0 to the circle and 1 to the octagon, and every other index to
    // the square, so a new shape needs a new case there as well as a new button.
    Option1.add(fraforma, 0, QStringLiteral("Circolare"), {160, 300, 1440, 300}, Looks::prompt);
    Option1.add(fraforma, 1, QStringLiteral("Ottagonale"), {1760, 300, 1440, 300}, Looks::prompt);
    Option1.add(fraforma, 2, QStringLiteral("Quadrata"), {3360, 300, 1440, 300}, Looks::prompt);

    auto *fraInserimento =
        makeFrame(this, QStringLiteral("fraInserimento"), QStringLiteral("Inserimento dati"),
                  {240, 1860, 5160, 2220}, Looks::prompt);
    const char *tube = "sezione del tubo del loop", *freq = "frequenza di lavoro prevista",
               *power = "massima potenza prevista";
    // The size caption is general here; once the shape is known, the Kept rows keyed diametro and
    // lato in resultRows replace it with the word that fits.
    const InputRow inputs[] = {{"txtdiametro", "lbldiametro", "diametro o lato in cm.", nullptr,
                                "diametro del cerchio o lato del poligono"},
                               {"txtsezione", "lblsezione", "sezione in mm", tube, tube},
                               {"txtmhz", "lblmhz", "MHz", freq, freq},
                               {"txtwatt", "lblwatt", "potenza in Watt", power, power}};
    // Four rows 450 apart from 330 put the fields at 330, 780, 1230 and 1680 inside the frame; the
    // last field ends at 2040, within the frame's height of 2220.
    const InputRows made = makeInputRows(fraInserimento, inputs,
                                         {.labelLeft = 160,
                                          .labelWidth = 3000,
                                          .fieldLeft = 3360,
                                          .fieldWidth = 1560,
                                          .top = 330,
                                          .pitch = 450,
                                          .fieldHeight = 360});
    txtdiametro = made.field("txtdiametro");
    txtsezione = made.field("txtsezione");
    txtmhz = made.field("txtmhz");
    txtwatt = made.field("txtwatt");

    cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("&CALCOLA"),
                            {240, 5040, 1620, 495}, Looks::prompt);
    cmdinfo = makeButton(this, QStringLiteral("cmdinfo"), QStringLiteral("I N F O"), {1980, 5040, 1620, 495},
                         Looks::prompt);
    cmdinfo->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    cmdstampa =
        makeButton(this, QStringLiteral("cmdstampa"), QStringLiteral("Stampa"), {3720, 5040, 1680, 495},
                   withTip(Looks::prompt, QStringLiteral("stampa dei dati ottenuti")));
    cmdcondensatore = makeButton(this, QStringLiteral("cmdcondensatore"),
                                 QStringLiteral("Info condens. accoppiamento"), {240, 5700, 3360, 495},
                                 withTip(Looks::prompt, QStringLiteral("accoppiamento capacitivo")));
    cmdExit = makeExitButton(this, QStringLiteral("cmdExit"), {3720, 5640, 1680, 600});

    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral(" ANTENNE MAGNETICHE A LOOP   parametri   principali "), {240, 120, 10800, 600},
        {.family = Serif, .points = 18, .bold = true, .fore = Colours::darkBlue, .align = Qt::AlignHCenter});

    // This is empty and hidden until a computation, because it shares the place of the shape
    // frame, which covers 900 to 1620 while the frame is shown.
    lblfantasma =
        makeLabel(this, QStringLiteral("lblfantasma"), QString(), {720, 1500, 3600, 255}, Looks::prompt);
    // Without wrapping, adjustSize in cmdcalcola_Click makes the label exactly one line of its
    // text wide, and lblarea is then placed from that width.
    lblfantasma->setWordWrap(false);
    // Its rectangle here is only a start; cmdcalcola_Click sets its left edge and width after
    // every computation.
    lblarea = makeLabel(this, QStringLiteral("lblarea"), QString(), {4500, 1500, 1200, 255}, Looks::drawn);

    makeLabel(this, QStringLiteral("lblpiedi"), QString(), {240, 4260, 2160, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label3"), QString(), {2400, 4260, 2400, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lblpollici"), QString(), {240, 4620, 2160, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label5"), QString(), {2400, 4620, 2400, 255}, Looks::drawn);

    struct Row {
        const char *caption, *captionName, *valueName, *captionTip, *valueTip;
    };
    const Row rows[] = {
        {"Lunghezza del loop in cm.", "Label2", "lbllunghezza", nullptr, nullptr},
        {"Resistenza di radiazione in Ohm", "Label4", "lblRR", nullptr, nullptr},
        {"Perdita del conduttore ( rame ) in Ohm", "Label6", "lblRL", nullptr, nullptr},
        {"Induttanza del loop in microHenry", "Label10", "lblL", nullptr, nullptr},
        {"Reattanza induttiva in ohm", "Label12", "lblXL", nullptr, nullptr},
        {"Condensatore di sintonia in pF", "Label14", "lblCT", "decurtare la capacità distribuita", nullptr},
        {"Capacità distribuita del Loop in pF", "Label11", "lblCD", "da decurtare dal valore precedente",
         "decurtare dal valore precedente"},
        {"Condensatore d'accoppiamento pF", "Label16", "lblCC", "clicca su info condensatore", nullptr},
        {"fattore di merito Q", "Label18", "lblQ", nullptr, nullptr},
        {"Banda passante in Khz", "Label20", "lblDF", nullptr, nullptr},
        {"d.d.p.  al condensatore in Volt.", "Label22", "lblVC", nullptr, nullptr},
        {"Percentuale di efficienza", "Label8", "lblE", nullptr, nullptr},
        {"Efficienza in dB", "Label7", "lblDB", nullptr, nullptr},
    };
    // The count of 13 must match the entries of rows; with tops 420 apart from 1020, the last
    // value panel spans 6015 to 6345, just above lbldata at 6480.
    for (int i = 0; i < 13; ++i) {
        const int top = 1020 + i * 420;
        const Row &row = rows[i];
        makeLabel(this, QString::fromLatin1(row.captionName), QString::fromUtf8(row.caption),
                  {5760, top, 3600, 255},
                  row.captionTip ? withTip(Looks::prompt, QString::fromUtf8(row.captionTip)) : Looks::prompt);
        // The panel is raised by 45 and is 330 tall, so it centres on the 255-high caption, at top
        // + 120 against the caption's top + 127.5.
        makeLabel(this, QString::fromLatin1(row.valueName), QString(), {9480, top - 45, 1560, 330},
                  row.valueTip ? withTip(Looks::drawn, QString::fromUtf8(row.valueTip)) : Looks::drawn)
            ->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }

    lbldata = makeLabel(this, QStringLiteral("lbldata"), QString(), {240, 6480, 5160, 300}, Looks::title);
    makeLabel(this, QStringLiteral("Label9"), QStringLiteral("ZORVA  2/2002"), {9000, 7200, 2040, 255},
              Looks::callSignRight);

    // The length and the tube in feet and inches are the shown length and
    // the typed tube converted, with every digit. Resistances, efficiency,
    // reactance, Q, bandwidth and voltage tell how the loop works, not a
    // part to build: a small loop shows them small, however small.
    static constexpr ResultRow resultRows[] = {
        {"lblfantasma", "ANTENNA LOOP DI FORMA %1 di area mq.: ", {figure::word()}, nullptr, Cleared::Hidden},
        {"lblpiedi", "lung. in piedi : ", {}, nullptr, Cleared::Hidden},
        {"lblpollici", "Sez.in pollici :", {}, nullptr, Cleared::Hidden},
        // The prompt of the size names what was typed once the shape is known.
        {"lbldiametro", "diametro in cm.", {}, "diametro", Cleared::Kept},
        {"lbldiametro", "lato in cm.", {}, "lato", Cleared::Kept},
        {"lblarea", "%1", {figure::size(3)}},
        // The circle's length is in whole centimetres, the polygons' as worked out.
        {"lbllunghezza", "%1", {figure::size(0).plain()}, "cerchio"},
        {"lbllunghezza", "%1", {figure::size(2).plain()}, "poligono"},
        // The length and the tube in feet and inches, converted with every digit.
        {"Label3", "%1", {figure::size(0).exact()}},
        {"Label5", "%1", {figure::size(0).exact()}},
        {"lblRR", "%1", {figure::reading("#0.###")}},
        {"lblRL", "%1", {figure::reading("#0.###")}},
        {"lblE", "%1  %", {figure::reading("#,##0.##")}},
        {"lblL", "%1", {figure::size("##0.###").part().noQ(NoQ::Tuned)}},
        {"lblXL", "%1", {figure::signedReading("#,##0.##")}},
        {"lblCT", "%1", {figure::size("#,##0.##").part().noQ(NoQ::Tuned)}},
        {"lblCC", "%1", {figure::size("#,##0.##").part().noQ(NoQ::Tuned)}},
        {"lblQ", "%1", {figure::reading("##,##0.##")}},
        {"lblDF", "%1", {figure::reading("##,##0.###")}},
        {"lblVC", "%1", {figure::reading("##,##0.##")}},
        {"lblDB", "%1  dB", {figure::level("#,##0.##")}},
        {"lblCD", "%1", {figure::size("#,##0.##").part().noQ(NoQ::Tuned)}},
    };
    // Unlike other windows, this one passes no input fields to clearedBy. Within this window,
    // results().clear() is called in Form_Load.
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdinfo, [this] { cmdinfo_Click(); });
    onClick(this, cmdcondensatore, [this] { cmdcondensatore_Click(); });
    onClick(this, cmdstampa, [this] { cmdstampa_Click(); });
}

void frmloop::Form_Load() {
    // This shows again the frame that cmdcalcola_Click hides, so each load starts with the shape
    // choice.
    fraforma->show();
    // The title line and the feet and inch captions come with a computation.
    results().clear();
    // lbldata is filled only by cmdstampa_Click, which passes it to printWindowImage in a list of
    // its own.
    lbldata->hide();
}

void frmloop::cmdcalcola_Click() {
    // The frame is hidden before any value is checked, so even a refused computation leaves the
    // shape choice hidden until Form_Load runs again.
    fraforma->hide();
    // From the left margin, so that an area of thousands of square metres
    // still ends before the column of results.
    lblfantasma->move(twips(240, 1500, 0, 0).topLeft());
    const int chosen = std::max(Option1.chosen(), 0); // none chosen yet counts as the circle
    ResultLines &r = results();
    // The option's caption fills %1, so the circle gives "ANTENNA LOOP DI FORMA CIRCOLARE di area
    // mq.: ".
    r.write("lblfantasma", Option1[chosen]->text().toUpper());
    // This must follow the write, so that the geometry read below reflects the new text's width.
    lblfantasma->adjustSize();
    // These two write only their captions; the values go into Label3 and Label5 once the loop is
    // computed.
    r.write("lblpiedi");
    r.write("lblpollici");

    // Each field gives the number at the start of its text; what that yields on empty text is up
    // to parseLeadingNumber and is judged by magneticLoop's verdict.
    const double D = parseLeadingNumber(txtdiametro->text());
    const double s = parseLeadingNumber(txtsezione->text());
    const double f = parseLeadingNumber(txtmhz->text());
    const double P = parseLeadingNumber(txtwatt->text());
    const LoopShape kind = chosen == 0   ? LoopShape::Circle
                           : chosen == 1 ? LoopShape::Octagon
                                         : LoopShape::Square;
    const MagneticLoop m = magneticLoop(kind, D, s, f, P);
    // This returns with the message and focus on the size field; the title and captions written
    // above stay on screen.
    if (m.verdict == Verdict::MissingData) return refuse(txtdiametro, Messages::missingData);
    // Any other verdict ends the computation with no message and no new figures.
    if (m.verdict != Verdict::Computed) return;

    const bool circle = kind == LoopShape::Circle;
    // The key is written with no value, so only the size prompt changes, to "diametro in cm." or
    // "lato in cm.".
    r.write(circle ? "diametro" : "lato");
    const QRect title = lblfantasma->geometry();
    // 5760 is where the captions of the result column start.
    constexpr int resultColumn = px(5760);
    const int areaLeft = title.x() + title.width() + px(200);
    // The area label starts 200 after the title's right edge and stops 60 short of the result
    // column. For example, a title ending at 4000 gives a label from 4200 that is 1500 wide.
    lblarea->setGeometry(areaLeft, title.y(), resultColumn - px(60) - areaLeft, lblarea->height());
    r.write("lblarea", m.areaM2);
    // The circle's length goes through the row with no decimals, and the polygons' length goes
    // through the row with two.
    r.write(circle ? "cerchio" : "poligono", m.lengthCm);
    r.write("Label3", m.feet);
    r.write("Label5", m.inches);
    r.write("lblRR", m.radiation);
    r.write("lblRL", m.loss);
    r.write("lblE", m.efficiency);
    r.write("lblL", m.microhenries);
    r.write("lblXL", m.reactance);
    r.write("lblCT", m.tuningPf);
    r.write("lblCC", m.couplingPf);
    r.write("lblQ", m.q);
    r.write("lblDF", m.bandwidthKhz);
    r.write("lblVC", m.capacitorVolts);
    r.write("lblDB", m.decibels);
    r.write("lblCD", m.distributedPf);
}

void frmloop::cmdinfo_Click() {
    Forms::open(QStringLiteral("frminfoloop"), Mode::Modal);
}

void frmloop::cmdcondensatore_Click() {
    Forms::open(QStringLiteral("frmhelpcondensatore"), Mode::Modal);
}

void frmloop::cmdstampa_Click() {
    // The date follows the user's locale, in its short format.
    lbldata->setText(QStringLiteral("STAMPA DEL ") +
                     QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    // The five buttons and lbldata go to the printer in separate lists; lbldata carries the date
    // just set.
    printWindowImage(this, {cmdcalcola, cmdinfo, cmdExit, cmdstampa, cmdcondensatore}, {lbldata});
}

// ---------------------------------------------------------------------------
// Information page

namespace {
// A man at the end of his tether, axe raised over a computer.
QPixmap exasperatedMan() {
    // All coordinates below are pixels within this 200 by 200 square.
    QPixmap p(200, 200);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Desk and computer.
    g.setPen(QPen(Qt::black, 2));
    g.setBrush(QColor(150, 100, 50));
    g.drawRect(100, 150, 95, 8);
    g.setBrush(QColor(210, 210, 200));
    g.drawRect(118, 100, 62, 48);
    g.setBrush(QColor(60, 120, 160));
    g.drawRect(125, 107, 48, 34);
    g.setBrush(QColor(210, 210, 200));
    g.drawRect(112, 140, 74, 10);
    // The man: head, body, legs.
    g.setBrush(QColor(250, 215, 180));
    g.drawEllipse(QPoint(60, 60), 16, 18);
    g.drawLine(52, 56, 58, 54);
    g.drawLine(64, 54, 70, 56);
    // Qt angles count sixteenths of a degree, so 180 * 16 is half an ellipse, the mouth.
    g.drawArc(52, 64, 16, 10, 0, 180 * 16);
    g.setBrush(QColor(200, 40, 40));
    g.drawRect(48, 80, 26, 50);
    g.setPen(QPen(QColor(40, 40, 120), 6));
    g.drawLine(54, 130, 46, 185);
    g.drawLine(68, 130, 76, 185);
    // Arms up, holding the axe over his head.
    g.setPen(QPen(QColor(250, 215, 180), 5));
    // The arms end at y 28, above the axe handle's start at (60, 36), so the hands overlap the
    // handle.
    g.drawLine(50, 86, 66, 28);
    g.drawLine(72, 86, 78, 28);
    g.setPen(QPen(QColor(120, 70, 20), 5));
    g.drawLine(60, 36, 118, 10);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(170, 170, 180));
    QPainterPath blade;
    blade.moveTo(110, 4);
    blade.quadTo(140, 2, 138, 26);
    blade.lineTo(120, 18);
    blade.closeSubpath();
    g.drawPath(blade);
    // Steam of rage.
    g.setPen(QPen(Qt::gray, 2));
    // Each arc spans 180 degrees on opposite sides of the head, at 90 and 270, so they curl away
    // from it.
    g.drawArc(28, 30, 10, 10, 90 * 16, 180 * 16);
    g.drawArc(84, 30, 10, 10, 270 * 16, 180 * 16);
    return p;
}
} // namespace

frminfoloop::frminfoloop(State &) {
    design(QStringLiteral("Informazioni"), 6480, 3720);
    auto *Image1 = makeLabel(this, QStringLiteral("Image1"), QString(), {240, 240, 3000, 3000});
    // The 200-pixel picture sits centred in a label that is 3000 wide and 3000 tall.
    Image1->setPixmap(exasperatedMan());
    Image1->setAlignment(Qt::AlignCenter);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("febbraio 2002      ZORVA"),
              {3480, 240, 2760, 255}, Looks::result);
    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("I calcoli si basano sugli articoli dedicati a questo argomento pubblicati negli "
                       "anni da una rivista di radiotecnica."),
        {3480, 840, 2760, 1560}, Looks::title);
    makeExitButton(this, QStringLiteral("cdmchiudi"), {3960, 2760, 1800, 495}, QStringLiteral("Chiudi"),
                   Looks::prompt);
}

// ---------------------------------------------------------------------------
// Coupling-capacitor page

frmhelpcondensatore::frmhelpcondensatore(State &) {
    design(QStringLiteral("Condensatore d'accoppiamento"), 8400, 7440);
    auto *drawing = new Schematic(this);
    {
        // The loop is the conductor the whole drawing hangs on.
        Schematic::ShapesConduct loop(*drawing);
        // The arc has its centre at (3000, 2040) and a radius of 1800. It runs from -70 through
        // 320 degrees to 250, which leaves 40 degrees open at the bottom for the capacitor.
        drawing->pen(QColor(160, 80, 0), 4).arc(1200, 240, 3600, 3600, -70, 320);
    }
    drawing->pen(Colours::black, 2);
    // The loop's lower ends meet the tuning capacitor.
    const QPoint left(2384, 3732), right(3616, 3732);
    drawing->line(left.x(), left.y(), left.x(), 4080).line(right.x(), right.y(), right.x(), 4080);
    // The tuning capacitor sits at y 4080, across the two ends of the loop.
    drawing->variableCapacitor({left.x(), 4080}, {right.x(), 4080});
    // Coupling capacitors from both ends down to the balun.
    drawing->line(left.x(), 4080, left.x(), 4560).line(right.x(), 4080, right.x(), 4560);
    // Each end of the loop joins the tuning and the coupling capacitor there.
    drawing->dot({left.x(), 4080}).dot({right.x(), 4080});
    // Each coupling capacitor runs from 4560 down to 5520, where a wire takes it on to the balun.
    drawing->variableCapacitor({left.x(), 4560}, {left.x(), 5520});
    drawing->variableCapacitor({right.x(), 4560}, {right.x(), 5520});
    // The balun's ring core: the balanced side above, where the coupling
    // capacitors come in, the coaxial side below, to the socket's pin and
    // shell.
    const QPoint core(3000, 6000);
    const int diagonal = 212; // the core's radius of 300 at 45 degrees
    const QPoint balancedA = core + QPoint(-diagonal, -diagonal),
                 balancedB = core + QPoint(diagonal, -diagonal);
    const QPoint toShell = core + QPoint(-diagonal, diagonal), toPin = core + QPoint(diagonal, diagonal);
    drawing->line(left.x(), 5520, balancedA.x(), balancedA.y())
        .line(right.x(), 5520, balancedB.x(), balancedB.y());
    // The core is drawn after the wires, so its thick ring covers their ends at the diagonal
    // points.
    drawing->pen(QColor(60, 60, 60), 6).circle(core.x(), core.y(), 300);
    // This names the four points where the wires meet the core, by the side of the balun each
    // belongs to.
    drawing->part(Circuit::Kind::Balun, QStringLiteral("balun 1:1"),
                  {{QStringLiteral("balanced a"), balancedA},
                   {QStringLiteral("balanced b"), balancedB},
                   {QStringLiteral("shield"), toShell},
                   {QStringLiteral("centre"), toPin}});
    // The 50 ohm feed: a coaxial socket, the centre conductor on its pin,
    // the shield on its shell.
    const QPoint socket(toPin.x(), 6960);
    // The socket stands under toPin, so the centre conductor falls straight onto the pin's top
    // edge.
    drawing->pen(Colours::black, 2).coaxSocket(socket);
    drawing->line(toPin.x(), toPin.y(), toPin.x(), Schematic::coaxPin(socket, Qt::TopEdge).y());
    // The shield goes straight down to the socket's level, then across to the left edge of the
    // shell.
    drawing->polyline({toShell, {toShell.x(), socket.y()}, Schematic::coaxShell(socket, Qt::LeftEdge)});
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("CONDENS.  DI SINTONIA"),
              {3840, 3960, 2400, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("CONDENSATORI D'ACCOPPIAMENTO"),
              {3960, 4920, 3360, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("BALUN 1:1"), {3480, 5880, 1800, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("ALIMENTAZIONE 50 Ohm"), {3540, 6832, 2400, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label5"),
              QString::fromUtf8(
                  "Il condens. d' accoppiamento è quello previsto nell'ipotesi di accoppiamento della "
                  "linea coassiale al loop  con il metodo capacitivo"),
              {5280, 240, 2880, 1560}, Looks::result);
    makeExitButton(this, QStringLiteral("cmdok"), {6360, 6720, 1800, 495}, QStringLiteral("CHIUDI"),
                   Looks::prompt);
}

// This registers the loop window and the two pages that its buttons open.
void registerMagneticLoopWindows(FormRegistry &registry) {
    registry.add<frmloop>();
    registry.add<frminfoloop>();
    registry.add<frmhelpcondensatore>();
}
