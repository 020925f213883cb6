#include "antennas/ehantenna.h"

#include "antennas/antennas.h"
#include "antennas/calc/ehantenna.h"
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/printing.h"
#include "common/schematic.h"

namespace {
const QString attention = QStringLiteral("  ATTENZIONE");

// The coaxial socket both versions are fed from. The signal leaves its pin
// upwards for the networks; its shell goes down to ground.
constexpr QPoint socket(600, 1560);
constexpr int rail = 1200;

// Socket and the two cylinders, as both versions draw them.
void drawCylinders(Schematic &s) {
    s.pen(Colours::black, 2).coaxSocket(socket);
    const QPoint shell = Schematic::coaxShell(socket, Qt::BottomEdge), earth = socket + QPoint(0, 360);
    s.line(shell.x(), shell.y(), earth.x(), earth.y()).ground(earth);
    const QPoint pin = Schematic::coaxPin(socket, Qt::TopEdge);
    s.line(pin.x(), pin.y(), pin.x(), rail);
    s.fill(QColor(200, 200, 210)).rect(4920, 1020, 2400, 420).rect(7920, 1020, 2400, 420).fill(QColor());
}

// The cylinders' lengths, the spacing between them and their diameter.
void dimensionCylinders(Schematic &s) {
    s.pen(Colours::black)
        .dimension(4920, 1620, 7320, 1620)
        .dimension(7320, 1620, 7920, 1620)
        .dimension(7920, 1620, 10320, 1620)
        .dimension(10500, 1020, 10500, 1440);
}
} // namespace

void EhWindow::makeCylinderLabels(TwipRect spacing) {
    // Over the upper cylinder, right of the wire that comes down to it.
    makeLabel(this, QStringLiteral("Label7"), QStringLiteral("cilindro superiore"), {9300, 660, 1920, 255},
              Looks::plainRed);
    lbll = makeLabel(this, QStringLiteral("lbll"), QString(), {5520, 1740, 1200, 255},
                     withTip(Looks::drawn, QStringLiteral("cilindro inferiore")));
    lbldd = makeLabel(this, QStringLiteral("lbldd"), QString(), spacing, Looks::drawn);
    lbll2 = makeLabel(this, QStringLiteral("lbll2"), QString(), {8520, 1740, 1200, 255},
                      withTip(Looks::drawn, QStringLiteral("cilindro superiore")));
    lbld = makeLabel(this, QStringLiteral("lbld"), QString(), {10620, 1140, 840, 255}, Looks::drawn);
}

void EhWindow::showCylinders(const QString &length, const QString &diameter, const QString &spacing) {
    lbll->setText(length);
    lbll2->setText(length);
    lbld->setText(diameter);
    lbldd->setText(spacing);
}

// The page as the user sees it, without the buttons.
void EhWindow::cmdstampa_Click() {
    QPushButton *const buttons[] = {cmdcalcola, cmdesci, cmdstampa};
    for (QPushButton *b : buttons)
        b->hide();
    printWindowImage(this);
    for (QPushButton *b : buttons)
        b->show();
}

// ---------------------------------------------------------------------------
// Standard version

frmEH::frmEH(State &) {
    design(QStringLiteral(" ANTENNA    E H     versione standard   PROGRAMMA DI CALCOLO TEORICO"), 11520,
           8760);

    auto *drawing = new Schematic(this);
    drawCylinders(*drawing);
    drawing->pen(Colours::black, 2)
        .line(600, 1200, 900, 1200)
        .coil({900, 1200}, {2100, 1200}, 5)
        .line(2100, 1200, 2700, 1200)
        .capacitor({2400, 1200}, {2400, 1920})
        .ground({2400, 1920})
        .dot({2400, 1200})
        .coil({2700, 1200}, {3900, 1200}, 5)
        .line(3900, 1200, 4920, 1200)
        .capacitor({4320, 1200}, {4320, 480})
        .dot({4320, 1200})
        .line(4320, 480, 9120, 480)
        .line(9120, 480, 9120, 1020);
    dimensionCylinders(*drawing);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("coax"), {870, 1440, 600, 255}, Looks::plainRed);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("L 1"), {1320, 780, 600, 255},
              withTip(Looks::plainRed, QStringLiteral("bobina inferiore")));
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("C 1"), {2700, 1440, 600, 255}, Looks::plainRed);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("L 2"), {3120, 780, 600, 255},
              withTip(Looks::plainRed, QStringLiteral("bobina superiore")));
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("C 2"), {4620, 720, 600, 255}, Looks::plainRed);
    makeCylinderLabels({7260, 1740, 720, 255});

    const InputRow rows[] = {{"txtfrequenza", "Label12", "FREQUENZA in MHz", "inserisci frequenza"},
                             {"txtdiametro", "Label13", "DIAMETRO TUBO in cm", "diametro del tubo in cm."},
                             {"txtlbobina", "Label14", "LUNGHEZZA BOBINA in cm",
                              "assegna lunghezza alla bobina", "lunghezza presumibile singola bobina"}};
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 2640,
                                          .fieldLeft = 2940,
                                          .fieldWidth = 1200,
                                          .top = 2400,
                                          .pitch = 480,
                                          .fieldHeight = 360});
    txtfrequenza = made.field("txtfrequenza");
    txtdiametro = made.field("txtdiametro");
    txtlbobina = made.field("txtlbobina");
    cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                            {4500, 2400, 1920, 495}, Looks::prompt);
    cmdstampa = makeButton(this, QStringLiteral("cmdstampa"), QStringLiteral("S T A M P A"),
                           {6600, 2400, 1920, 495}, Looks::prompt);
    cmdesci = makeExitButton(this, QStringLiteral("cmdesci"), {8700, 2340, 1080, 615});

    const char *column[] = {"lbldiametro", "lbllunghezza", "lbldistanza", "lblc1",
                            "lblc2",       "lblhl1",       "lblhl2",      "lblimpedenza1",
                            "lblanticipo", "lblxc1",       "lblxl1",      "lbltensione1"};
    QLabel *results[12];
    for (int i = 0; i < 12; ++i)
        results[i] = makeLabel(this, QString::fromLatin1(column[i]), QString(),
                               {240, 3900 + i * 330, 7320, 315}, Looks::drawn);
    lbldiametro = results[0];
    lbllunghezza = results[1];
    lbldistanza = results[2];
    lblc1 = results[3];
    lblc2 = results[4];
    lblhl1 = results[5];
    lblhl2 = results[6];
    lblimpedenza1 = results[7];
    lblanticipo = results[8];
    lblxc1 = results[9];
    lblxl1 = results[10];
    lbltensione1 = results[11];
    lbltensione1->setGeometry(twips(240, 3900 + 11 * 330, 7320, 480));

    const QString sameInductance =
        QStringLiteral("a parità d'induttanza le bobine possono essere diversamente realizzate");
    lblcorrente =
        makeLabel(this, QStringLiteral("lblcorrente"), QString(), {7800, 3960, 3480, 480}, Looks::drawn);
    lblspireL1 = makeLabel(this, QStringLiteral("lblspireL1"), QString(), {7800, 4560, 3480, 720},
                           withTip(Looks::drawn, sameInductance));
    lblspireL2 = makeLabel(this, QStringLiteral("lblspireL2"), QString(), {7800, 5400, 3480, 720},
                           withTip(Looks::drawn, sameInductance));
    Label8 = makeLabel(
        this, QStringLiteral("Label8"),
        QStringLiteral("LE RETI  L 1/C 1 e L2/C2  NON POSSONO ESSERE RISONANTI ALTRIMENTI LE REATTANZE "
                       "UGUALI SI ANNULLEREBBERO  E  IMPEDENZA E  SFASAMENTO SAREBBERO =   ZERO "),
        {7800, 6240, 3480, 960}, Looks::hint);
    Label10 = makeLabel(this, QStringLiteral("Label10"),
                        QStringLiteral("SI SUPPONE UNA RESISTENZA DI PERDITA DI 0.2 OHM"),
                        {7800, 7260, 3480, 480}, Looks::hint);
    Label8->hide();
    Label10->hide();
    makeLabel(
        this, QStringLiteral("Label11"),
        QStringLiteral("LE RISULTANZE SONO  DA CONSIDERARSI TEORICHE E SOGGETTE A VARIAZIONI IN FASE DI "
                       "REALIZZAZIONE PRATICA"),
        {240, 8100, 7320, 420}, Looks::prompt);
    makeCallSign(this, QStringLiteral("Label6"), {10200, 8340, 1080, 255}, Looks::callSignRight);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdstampa, [this] { cmdstampa_Click(); });
}

void frmEH::cmdcalcola_Click() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    const double D = parseLeadingNumber(txtdiametro->text());
    const double coil = parseLeadingNumber(txtlbobina->text());
    const EhStandard r = ehStandard(f, D, coil);
    if (r.verdict != Verdict::Computed) return refuse(txtfrequenza, Messages::missingData, attention);
    lblanticipo->setText(QStringLiteral("LA CORRENTE E' ") +
                         (r.currentLeads ? QStringLiteral("IN ANTICIPO") : QStringLiteral("IN RITARDO")) +
                         QStringLiteral(" SULLA TENSIONE DI GRADI : ") + formatFixed(r.phaseDegrees, 2));
    lbltensione1->setText(QStringLiteral("APPLICANDO 100 WATT LA TENSIONE SULLE BOBINE E'  ") +
                          formatFixed(r.coilVolts, 1) + QStringLiteral(" Volt, IN OPPOSIZIONE AI ") +
                          formatFixed(r.capacitorVolts, 1) + QStringLiteral(" Volt SUI COND."));
    lblimpedenza1->setText(QStringLiteral("IMPEDENZA TOTALE DELLA RETE  L1/C1:  ") +
                           formatFixed(r.impedance, 2) + QStringLiteral(" Ohm "));
    lblc1->setText(QStringLiteral("IL CONDENSATORE  C 1 HA UNA CAPACITA' DI ") + formatSize(r.c1, 1) +
                   QStringLiteral(" pF"));
    lblc2->setText(QStringLiteral("IL CONDENSATORE  C 2 HA UNA CAPACITA' DI ") + formatSize(r.c2, 1) +
                   QStringLiteral(" pF"));
    lblhl1->setText(QStringLiteral("LA BOBINA  L 1  HA UN' INDUTTANZA DI ") + formatSize(r.l1, 1) +
                    QStringLiteral(" uH"));
    lblhl2->setText(QStringLiteral("LA BOBINA  L 2  HA UN' INDUTTANZA DI ") + formatSize(r.l2, 1) +
                    QStringLiteral(" uH"));
    const QString diameter = checked::shownPositive(plainText(D));
    const QString cylinder = checked::shownPositive(plainText(r.cylinderCm));
    lbldiametro->setText(QStringLiteral("IL DIAMETRO DEL TUBO E' ") + diameter + QStringLiteral(" cm."));
    lbllunghezza->setText(QStringLiteral("LA LUNGHEZZA DI OGNI CILINDRO E' ") + cylinder +
                          QStringLiteral(" cm."));
    lbldistanza->setText(QStringLiteral("LA DISTANZA DEI DUE CILINDRI E' ") + diameter +
                         QStringLiteral(" cm."));
    showCylinders(cylinder, diameter, diameter);
    lblxc1->setText(QStringLiteral("REATTANZA CAPACITIVA. di C1: ") + formatFixed(r.xc, 2));
    lblxl1->setText(QStringLiteral("REATTANZA INDUTTIVA. di L1: ") + formatFixed(r.xl, 2));
    lblcorrente->setText(QStringLiteral("APPLICANDO 100 WATT LA CORRENTE E' = ") + formatFixed(r.current, 2) +
                         QStringLiteral(" Amp."));
    const QString tail =
        QStringLiteral(" SPIRE SU UNA LUNGHEZZA DI mm. ") + checked::shownPositive(plainText(r.coilMm)) +
        QStringLiteral(" E UN DIAMETRO DI mm ") + checked::shownPositive(plainText(r.coilDiameterMm));
    lblspireL1->setText(QStringLiteral("LA BOBINA L 1 E' COMPOSTA DA ") +
                        formatSizeMask(r.turns1, QStringLiteral("#0.#")) + tail);
    lblspireL2->setText(QStringLiteral("LA BOBINA L 2 E' COMPOSTA DA ") +
                        checked::shownPositive(plainTextSingle(r.turns2)) + tail);
    Label8->show();
    Label10->show();
}

// ---------------------------------------------------------------------------
// STAR version

frmEHstar::frmEHstar(State &) {
    design(QStringLiteral(" ANTENNA    E H     versione STAR     PROGRAMMA DI CALCOLO TEORICO"), 12000, 8760);

    auto *drawing = new Schematic(this);
    drawCylinders(*drawing);
    drawing->pen(Colours::copper, 2)
        .coil({780, 1200}, {1380, 1200}, 3)
        .line(600, 1200, 780, 1200)
        .line(1380, 1200, 1380, 1920)
        .ground({1380, 1920})
        .coil({1860, 1200}, {3660, 1200}, 9)
        .line(1860, 1200, 1860, 1920)
        .ground({1860, 1920})
        .line(3660, 1200, 4020, 1200)
        .coil({4020, 1200}, {4620, 1200}, 3)
        .line(4620, 1200, 4920, 1200)
        .line(3660, 1200, 3660, 480)
        .line(3660, 480, 9120, 480)
        .line(9120, 480, 9120, 1020);
    drawing->pen(Colours::black).dot({3660, 1200});
    dimensionCylinders(*drawing);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("coax"), {870, 1440, 480, 255}, Looks::plainRed);
    makeLabel(this, QStringLiteral("lblsurce"), QStringLiteral("source coil"), {660, 780, 1200, 255},
              Looks::plainRed);
    makeLabel(this, QStringLiteral("lbltuning"), QStringLiteral("tuning coil"), {2280, 780, 1200, 255},
              Looks::plainRed);
    makeLabel(this, QStringLiteral("lblphasing"), QStringLiteral("phasing coil"), {3780, 1440, 1200, 255},
              Looks::plainRed);
    makeCylinderLabels({7140, 1740, 960, 255});

    // Two columns of three rows, the second 4200 twips to the right of the first.
    const InputRow left[] = {{"txtfrequenza", "Label12", "frequenza in MHz", "inserisci frequenza"},
                             {"txtdiametro", "Label13", "diametro dei cilindri in mm",
                              "determina la larghezza di banda", "determina la larghezza di banda"},
                             {"txtratio", "Label14", "rapporto lunghezza diametro", "normalmente da 5 a 12",
                              "normalmente da 5 a 12"}};
    const InputRow right[] = {
        {"txtsezfilo", "Label2", "diametro filo tuning in mm", " 2 - 3  mm"},
        {"txtspaziatura", "Label3", "passo delle spire tuning coil in mm.", "MISURATO DA CRESTA A CRESTA"},
        {"txtdiametrobobina", "Label4", "diametro della tuning c. in mm",
         "può differire dal diametro dei cilindri"}};
    RowLayout inputs{.labelLeft = 240,
                     .labelWidth = 3000,
                     .fieldLeft = 3300,
                     .fieldWidth = 1020,
                     .top = 2400,
                     .pitch = 480,
                     .fieldHeight = 360};
    const auto leftFields = makeInputRows(this, left, inputs).fields;
    inputs.labelLeft += 4200;
    inputs.fieldLeft += 4200;
    const auto rightFields = makeInputRows(this, right, inputs).fields;
    txtfrequenza = leftFields[0];
    txtdiametro = leftFields[1];
    txtratio = leftFields[2];
    txtsezfilo = rightFields[0];
    txtspaziatura = rightFields[1];
    txtdiametrobobina = rightFields[2];

    cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                            {8820, 2400, 1380, 420}, Looks::prompt);
    cmdstampa = makeButton(this, QStringLiteral("cmdstampa"), QStringLiteral("S T A M P A"),
                           {10320, 2400, 1440, 420}, Looks::prompt);
    auto *cmdawg = makeButton(this, QStringLiteral("cmdawg"), QStringLiteral("Conversioni AWG"),
                              {8820, 2880, 2940, 420}, Looks::prompt);
    cmdesci = makeExitButton(this, QStringLiteral("cmdesci"), {8820, 3360, 1380, 600});

    lblfantasma = makeLabel(
        this, QStringLiteral("lblfantasma"),
        QStringLiteral("LE DIMENSIONI DEVONO ESSERE INSERITE IN MILLIMETRI - USARE IL PUNTO PER I DECIMALI"),
        {360, 4080, 11280, 300}, Looks::warning);

    const char *titles[] = {"PARAMETRI CILINDRI", "PARAMETRI TUNING COIL  -  SINTONIA ",
                            "PARAMETRI PHASING COIL  -  DISACCOPPIAMENTO ", "PARAMETRI GENERALI",
                            "PARAMETRI SOURCE COIL  -  ALIMENTAZIONE "};
    const TwipRect places[] = {{240, 4080, 5760, 1860},
                               {6120, 4080, 5640, 1860},
                               {240, 6000, 5760, 660},
                               {6120, 6000, 5640, 900},
                               {240, 6720, 5760, 1140}};
    for (int i = 0; i < 5; ++i) {
        frames[i] = makeFrame(this, QStringLiteral("Frame%1").arg(i + 1), QString::fromLatin1(titles[i]),
                              places[i], Looks::prompt);
        frames[i]->hide();
    }
    auto column = [&](QWidget *frame, std::initializer_list<const char *> names, int width) {
        std::vector<QLabel *> made;
        int top = 300;
        for (const char *name : names) {
            made.push_back(
                makeLabel(frame, QString::fromLatin1(name), QString(), {120, top, width, 255}, Looks::drawn));
            top += 300;
        }
        return made;
    };
    auto c1 = column(frames[0], {"lbllunghezza", "lbldistanza", "lblxc", "lblc", "lblctot"}, 5520);
    lbllunghezza = c1[0];
    lbldistanza = c1[1];
    lblxc = c1[2];
    lblc = c1[3];
    lblctot = c1[4];
    auto c2 = column(
        frames[1], {"lbluHtuning", "lblspiretuning", "lbllungbobina", "lbllungfilo", "lblresperdita"}, 5400);
    lbluHtuning = c2[0];
    lblspiretuning = c2[1];
    lbllungbobina = c2[2];
    lbllungfilo = c2[3];
    lblresperdita = c2[4];
    lblphasingcoil = column(frames[2], {"lblphasingcoil"}, 5520)[0];
    auto c4 = column(frames[3], {"lbllarghbanda", "lblefficienza"}, 5400);
    lbllarghbanda = c4[0];
    lblefficienza = c4[1];
    Label5 = makeLabel(
        frames[4], QStringLiteral("Label5"),
        QStringLiteral("L'induttanza della bobina dipende in gran parte  dalle  capacità parassite della "
                       "rete, partendo da ca. 5 spire poste a 1/2 diametro di distanza dalla t.coil "
                       "individuare sperimentalmente l'esatto numero"),
        {120, 240, 5520, 840}, Looks::note);
    Label5->hide();

    makeLabel(
        this, QStringLiteral("Label8"),
        QStringLiteral("IL PASSO DELLE SPIRE NON PUO' ESSERE INFERIORE  AL  DIAMETRO  DEL  FILO  E COINCIDE  "
                       "QUANDO  SONO  SERRATE"),
        {6120, 6960, 4200, 660}, Looks::prompt);
    // Two wire sections and the pitch between their crests.
    drawing->pen(Colours::copper, 2)
        .fill(Colours::copper)
        .circle(10800, 7200, 150)
        .circle(11280, 7200, 150)
        .fill(QColor());
    drawing->pen(Colours::black).dimension(10800, 7500, 11280, 7500);
    Label11 = makeLabel(
        this, QStringLiteral("Label11"),
        QStringLiteral("A COSTRUZIONE AVVENUTA VERIFICARE CHE LA LUNGHEZZA DELLA TUNING COIL "
                       "CORRISPONDA .     IN OGNI CASO LE RISULTANZE SONO  DA CONSIDERARSI TEORICHE E "
                       "SOGGETTE A VARIAZIONI IN SEDE DI TARATURA"),
        {240, 7920, 10080, 540}, Looks::hint);
    Label11->hide();
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral(" ZORVA"), {10560, 8400, 1200, 255},
              Looks::callSignRight);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdstampa, [this] { cmdstampa_Click(); });
    onClick(this, cmdawg, [this] { cmdawg_Click(); });
}

void frmEHstar::Form_Load() {
    lblfantasma->move(twips(360, 4080, 0, 0).topLeft());
}

void frmEHstar::cmdcalcola_Click() {
    lblfantasma->hide();
    for (QGroupBox *frame : frames)
        frame->show();
    const double f = parseLeadingNumber(txtfrequenza->text());
    const double D = parseLeadingNumber(txtdiametro->text());
    const double k = parseLeadingNumber(txtratio->text());
    const double w = parseLeadingNumber(txtsezfilo->text());
    const double p = parseLeadingNumber(txtspaziatura->text());
    const double dc = parseLeadingNumber(txtdiametrobobina->text());
    // A wire as thick as the cylinders leaves no stray capacitance: the wire is the measure to mend.
    if (w >= D) faultCursor(txtsezfilo);
    const EhStar r = ehStar(f, D, k, w, p, dc);
    // The window's own note says so: the pitch cannot be smaller than the wire.
    if (r.verdict == Verdict::Inverted) return refuse(txtspaziatura, Messages::impossibleCalculation);
    if (r.verdict != Verdict::Computed) return refuse(txtfrequenza, Messages::missingData, attention);
    const QString length = formatSize(r.cylinderCm, 1);
    // The diameter as the window holds it, in millimetres to one decimal, then in centimetres.
    const QString diameterCm = checked::shownPositive(plainText(roundThroughSize(D, 1) / 10));
    showCylinders(length, diameterCm, diameterCm + QStringLiteral(" cm"));
    lbllunghezza->setText(QStringLiteral("LA LUNGHEZZA DI OGNI CILINDRO E' ") + length +
                          QStringLiteral(" cm."));
    lbldistanza->setText(QStringLiteral("LA DISTANZA TRA I CILINDRI E' UGUALE AL DIAMETRO"));
    // Reactance, bandwidth, Q, loss resistance and efficiency tell how the
    // antenna works, not a part to build; small, they still keep their digits.
    lblxc->setText(QStringLiteral("LA REATTANZA CAPACITIVA DEI CILINDRI E'  ") +
                   formatReading(r.reactance, 1) + QStringLiteral(" Ohms"));
    lblc->setText(QStringLiteral("LA CAPACITA' TRA I CILINDRI E'  ") + formatSize(r.cylinderPf, 1) +
                  QStringLiteral(" pF"));
    lblctot->setText(QStringLiteral("LA CAPACITA' TOTALE E'  ") + formatSize(r.totalPf, 1) +
                     QStringLiteral(" pF"));
    lbllarghbanda->setText(QStringLiteral("BANDWIDTH  +/- 3 dB ") + formatReading(r.bandwidthKhz, 1) +
                           QStringLiteral(" KHz") + QStringLiteral(" con un Q = ") + formatReading(r.q, 1));
    lbluHtuning->setText(QStringLiteral("L'INDUTTANZA DELLA TUNING COIL E'  ") +
                         formatSize(r.microhenries, 1) + QStringLiteral(" ") + MicroSign +
                         QStringLiteral("H"));
    lblspiretuning->setText(QStringLiteral("LA TUNING COIL E' FORMATA DA  ") + formatSize(r.turns, 1) +
                            QStringLiteral(" SPIRE"));
    lbllungbobina->setText(QStringLiteral("LA TUNING COIL E' LUNGA ") + formatSize(r.coilLengthMm, 1) +
                           QStringLiteral(" mm"));
    lbllungfilo->setText(QStringLiteral("OCCORRONO ") + formatSizeDefault(r.wireM) +
                         QStringLiteral(" mt DI FILO"));
    lblresperdita->setText(QStringLiteral("LA RESISTENZA DI PERDITA E' ") + formatReading(r.lossOhm, 2) +
                           QStringLiteral("  Ohms"));
    lblphasingcoil->setText(QStringLiteral("OCCORRONO ") + formatSize(r.phasingWireCm, 1) +
                            QStringLiteral(" cm DI FILO PER ") + formatSizePlain(r.phasingTurns, 1) +
                            QStringLiteral(" SPIRE SERRATE"));
    lblefficienza->setText(QStringLiteral("IL RENDIMENTO E' CIRCA DEL ") + formatReading(r.efficiency, 2) +
                           QStringLiteral("  % PARI A ") + formatFixed(r.decibels, 3) +
                           QStringLiteral(" dB"));
    Label5->show();
    Label11->show();
}

void frmEHstar::cmdawg_Click() {
    openCompanion(QStringLiteral("frmawg"), {180, 180}, {4100, 2800});
}

void registerEhAntennaWindows(FormRegistry &registry) {
    registry.add<frmEH>(QStringLiteral("frmEH"));
    registry.add<frmEHstar>(QStringLiteral("frmEHstar"));
}
