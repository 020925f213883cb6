#include "antennas/magneticloop.h"

#include "antennas/antennas.h"
#include "common/calc/faults.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/calc/numbers.h"
#include "common/printing.h"
#include "common/schematic.h"

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <cmath>

// ---------------------------------------------------------------------------
// Arithmetic

MagneticLoop magneticLoop(LoopShape shape, double diameterCm, double tubeMm, double mhz, double watts) {
    // A negative size, frequency or power describes no loop: it ends without a word.
    if (const Verdict v = checkPositive({diameterCm, tubeMm, mhz, watts}, Verdict::Silent);
        v != Verdict::Computed)
        return {v};

    MagneticLoop r;
    const double D = diameterCm;
    switch (shape) {
    case LoopShape::Circle:
        r.lengthCm = toInt16(D * 3.14);
        r.areaM2 = std::pow(D / 200, 2) * 3.1415;
        break;
    case LoopShape::Octagon:
        r.lengthCm = D * 8;
        r.areaM2 = 2 * (1 + std::sqrt(2.0)) * std::pow(D / 100, 2);
        break;
    case LoopShape::Square:
        r.lengthCm = D * 4;
        r.areaM2 = std::pow(D / 100, 2);
        break;
    }
    const double S = checked::finite(r.lengthCm * 0.0328083);
    const double d = tubeMm * 0.03937;
    r.feet = S;
    r.inches = d;
    r.wavelength = checked::single(300 / mhz);
    const double lambda = r.wavelength;
    const double f = mhz;

    r.radiation = checked::finite(31200 * r.areaM2 * r.areaM2 / checked::pow(lambda, 4));
    r.loss = checked::finite(9.96e-4 * checked::sqrt(f) * checked::div(S, d));
    const double total = r.radiation + r.loss;
    r.efficiency = checked::div(r.radiation, total) * 100;
    // A tube too thick for the loop it is bent into leaves no inductance.
    r.microhenries = checked::positive(
        1.9e-2 * S * (7.353 * (checked::log(checked::div(96 * S, 3.1415 * d)) / std::log(10.0)) - 6.386));
    r.reactance = checked::finite(6.28 * f * r.microhenries);
    r.tuningPf = checked::div(1, 6.28 * f * r.reactance) * 1e6;
    r.couplingPf = checked::div(checked::sqrt(total), 6.28 * f * r.reactance) * 1e6;
    r.q = checked::div(checked::div(r.reactance, total), 2);
    r.bandwidthKhz = checked::finite(checked::div(total * 2, r.reactance) * f * 1000);
    r.capacitorVolts = checked::sqrt(checked::finite(watts * r.reactance * r.q));
    r.decibels = 10 * checked::log10(r.efficiency / 100);
    r.distributedPf = 0.82 * S;
    return r;
}

// ---------------------------------------------------------------------------
// The loop window

frmloop::frmloop(State &state) : st(state) {
    design(QStringLiteral("ANTENNE MAGNETICHE A LOOP DI PICCOLA DIMENSIONE"), 11280, 7680);

    // The shape comes first in the tab order: "Circolare" takes the opening focus.
    fraforma = makeFrame(this, QStringLiteral("fraforma"), QStringLiteral("Forma del loop"),
                         {480, 900, 4920, 720}, withTip(Looks::prompt, QStringLiteral("scegli la forma")));
    Option1.add(fraforma, 0, QStringLiteral("Circolare"), {160, 300, 1440, 300}, Looks::prompt);
    Option1.add(fraforma, 1, QStringLiteral("Ottagonale"), {1760, 300, 1440, 300}, Looks::prompt);
    Option1.add(fraforma, 2, QStringLiteral("Quadrata"), {3360, 300, 1440, 300}, Looks::prompt);

    auto *fraInserimento =
        makeFrame(this, QStringLiteral("fraInserimento"), QStringLiteral("Inserimento dati"),
                  {240, 1860, 5160, 2220}, Looks::prompt);
    const QString tube = QStringLiteral("sezione del tubo del loop");
    const QString freq = QStringLiteral("frequenza di lavoro prevista");
    const QString power = QStringLiteral("massima potenza prevista");
    lbldiametro =
        makeLabel(fraInserimento, QStringLiteral("lbldiametro"), QStringLiteral("diametro o lato in cm."),
                  {160, 390, 3000, 255},
                  withTip(Looks::prompt, QStringLiteral("diametro del cerchio o lato del poligono")));
    txtdiametro =
        makeField(fraInserimento, QStringLiteral("txtdiametro"), {3360, 330, 1560, 360}, Looks::field);
    makeLabel(fraInserimento, QStringLiteral("lblsezione"), QStringLiteral("sezione in mm"),
              {160, 840, 3000, 255}, withTip(Looks::prompt, tube));
    txtsezione = makeField(fraInserimento, QStringLiteral("txtsezione"), {3360, 780, 1560, 360},
                           withTip(Looks::field, tube));
    makeLabel(fraInserimento, QStringLiteral("lblmhz"), QStringLiteral("MHz"), {160, 1290, 3000, 255},
              withTip(Looks::prompt, freq));
    txtmhz = makeField(fraInserimento, QStringLiteral("txtmhz"), {3360, 1230, 1560, 360},
                       withTip(Looks::field, freq));
    makeLabel(fraInserimento, QStringLiteral("lblwatt"), QStringLiteral("potenza in Watt"),
              {160, 1740, 3000, 255}, withTip(Looks::prompt, power));
    txtwatt = makeField(fraInserimento, QStringLiteral("txtwatt"), {3360, 1680, 1560, 360},
                        withTip(Looks::field, power));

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

    lblfantasma =
        makeLabel(this, QStringLiteral("lblfantasma"), QString(), {720, 1500, 3600, 255}, Looks::prompt);
    lblfantasma->setWordWrap(false);
    lblarea = makeLabel(this, QStringLiteral("lblarea"), QString(), {4500, 1500, 1200, 255}, Looks::drawn);

    lblpiedi = makeLabel(this, QStringLiteral("lblpiedi"), QStringLiteral("lung. in piedi : "),
                         {240, 4260, 2160, 255}, Looks::prompt);
    Label3 = makeLabel(this, QStringLiteral("Label3"), QString(), {2400, 4260, 2400, 255}, Looks::drawn);
    lblpollici = makeLabel(this, QStringLiteral("lblpollici"), QStringLiteral("Sez.in pollici :"),
                           {240, 4620, 2160, 255}, Looks::prompt);
    Label5 = makeLabel(this, QStringLiteral("Label5"), QString(), {2400, 4620, 2400, 255}, Looks::drawn);

    struct Row {
        const char *caption, *captionName, *valueName, *captionTip, *valueTip;
    };
    const Row rows[] = {
        {"Lunghezza del loop in cm.", "Label2", "lbllunghezza", nullptr, nullptr},
        {"Resistenza di radiazione in Ohm", "Label4", "lblRR", nullptr, nullptr},
        {"Perdita del conduttore ( rame ) in Ohm", "Label6", "lblRL", nullptr, nullptr},
        {"Induttanza del loop in microHenry", "Label10", "lblL", nullptr, nullptr},
        {"Reattanza induttiva in ohm", "Label12", "lblXL", nullptr, nullptr},
        {"Condensatore di sintonia in pF", "Label14", "lblCT", "decurtare la capacità distrubuita", nullptr},
        {"Capacità distribuita del Loop in pF", "Label11", "lblCD", "da decurtare dal valore precedente",
         "decurtare dal valore precedente"},
        {"Condensatore d'accoppiamento pF", "Label16", "lblCC", "clicca su info condensatore", nullptr},
        {"fattore di merito Q", "Label18", "lblQ", nullptr, nullptr},
        {"Banda passante in Khz", "Label20", "lblDF", nullptr, nullptr},
        {"d.d.p.  al condensatore in Volt.", "Label22", "lblVC", nullptr, nullptr},
        {"Percentuale di efficienza", "Label8", "lblE", nullptr, nullptr},
        {"Efficienza in dB", "Label7", "lblDB", nullptr, nullptr},
    };
    QLabel *values[13];
    for (int i = 0; i < 13; ++i) {
        const int top = 1020 + i * 420;
        const Row &row = rows[i];
        makeLabel(this, QString::fromLatin1(row.captionName), QString::fromUtf8(row.caption),
                  {5760, top, 3600, 255},
                  row.captionTip ? withTip(Looks::prompt, QString::fromUtf8(row.captionTip)) : Looks::prompt);
        values[i] =
            makeLabel(this, QString::fromLatin1(row.valueName), QString(), {9480, top - 45, 1560, 330},
                      row.valueTip ? withTip(Looks::drawn, QString::fromUtf8(row.valueTip)) : Looks::drawn);
        values[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    lbllunghezza = values[0];
    lblRR = values[1];
    lblRL = values[2];
    lblL = values[3];
    lblXL = values[4];
    lblCT = values[5];
    lblCD = values[6];
    lblCC = values[7];
    lblQ = values[8];
    lblDF = values[9];
    lblVC = values[10];
    lblE = values[11];
    lblDB = values[12];

    lbldata = makeLabel(this, QStringLiteral("lbldata"), QString(), {240, 6480, 5160, 300}, Looks::title);
    makeLabel(this, QStringLiteral("Label9"), QStringLiteral("ZORVA  2/2002"), {9000, 7200, 2040, 255},
              {.family = SansSerif, .points = 9.75, .bold = true, .align = Qt::AlignRight});

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdinfo, [this] { cmdinfo_Click(); });
    onClick(this, cmdcondensatore, [this] { cmdcondensatore_Click(); });
    onClick(this, cmdstampa, [this] { cmdstampa_Click(); });
}

void frmloop::Form_Load() {
    fraforma->show();
    lblfantasma->hide();
    lblpiedi->hide();
    lblpollici->hide();
    lbldata->hide();
}

void frmloop::cmdcalcola_Click() {
    fraforma->hide();
    lblfantasma->show();
    // From the left margin, so that an area of thousands of square metres
    // still ends before the column of results.
    lblfantasma->move(twips(240, 1500, 0, 0).topLeft());
    int chosen = 0;
    for (int i = 0; i < 3; ++i)
        if (Option1[i]->isChecked()) {
            chosen = i;
            break;
        }
    const QString shape = Option1[chosen]->text().toUpper();
    lblfantasma->setText(QStringLiteral("ANTENNA LOOP DI FORMA ") + shape + QStringLiteral(" di area mq.: "));
    lblfantasma->adjustSize();
    lblpiedi->show();
    lblpollici->show();

    const double D = parseLeadingNumber(txtdiametro->text());
    const double s = parseLeadingNumber(txtsezione->text());
    const double f = parseLeadingNumber(txtmhz->text());
    const double P = parseLeadingNumber(txtwatt->text());
    const LoopShape kind = chosen == 0   ? LoopShape::Circle
                           : chosen == 1 ? LoopShape::Octagon
                                         : LoopShape::Square;
    const MagneticLoop r = magneticLoop(kind, D, s, f, P);
    if (r.verdict == Verdict::MissingData) return refuse(txtdiametro, MissingData);
    if (r.verdict != Verdict::Computed) return;

    lbldiametro->setText(kind == LoopShape::Circle ? QStringLiteral("diametro in cm.")
                                                   : QStringLiteral("lato in cm."));
    const QRect title = lblfantasma->geometry();
    constexpr int resultColumn = px(5760);
    const int areaLeft = title.x() + title.width() + px(200);
    lblarea->setGeometry(areaLeft, title.y(), resultColumn - px(60) - areaLeft, lblarea->height());
    lblarea->setText(formatSize(r.areaM2, 3));
    lbllunghezza->setText(checked::shownPositive(plainText(r.lengthCm)));
    Label3->setText(checked::shownPositive(plainText(r.feet)));
    Label5->setText(checked::shownPositive(plainText(r.inches)));
    // Resistances, efficiency, reactance, Q, bandwidth and voltage describe
    // how the loop works, not a part to build: a small loop rightly shows
    // them as 0 once rounded.
    lblRR->setText(formatMask(r.radiation, QStringLiteral("#0.###")));
    lblRL->setText(formatMask(r.loss, QStringLiteral("#0.###")));
    lblE->setText(formatMask(r.efficiency, QStringLiteral("#,##0.##")) + QStringLiteral("  %"));
    lblL->setText(formatSizeMask(r.microhenries, QStringLiteral("##0.###")));
    lblXL->setText(formatMask(r.reactance, QStringLiteral("#,##0.##")));
    lblCT->setText(formatSizeMask(r.tuningPf, QStringLiteral("#,##0.##")));
    lblCC->setText(formatSizeMask(r.couplingPf, QStringLiteral("#,##0.##")));
    lblQ->setText(formatMask(r.q, QStringLiteral("##,##0.##")));
    lblDF->setText(formatMask(r.bandwidthKhz, QStringLiteral("##,##0.###")));
    lblVC->setText(formatMask(r.capacitorVolts, QStringLiteral("##,##0.##")));
    lblDB->setText(formatMask(r.decibels, QStringLiteral("#,##0.##")) + QStringLiteral("  dB"));
    lblCD->setText(formatSizeMask(r.distributedPf, QStringLiteral("#,##0.##")));

    st.diametro = D;
    st.sezione = r.inches;
    st.mhz = f;
    st.watt = P;
    st.area = r.areaM2;
    st.lambda = r.wavelength;
    st.results = r;
}

void frmloop::cmdinfo_Click() {
    Forms::open(QStringLiteral("frminfoloop"), Mode::Modal);
}

void frmloop::cmdcondensatore_Click() {
    Forms::open(QStringLiteral("frmhelpcondensatore"), Mode::Modal);
}

void frmloop::cmdstampa_Click() {
    QPushButton *const buttons[] = {cmdcalcola, cmdinfo, cmdExit, cmdstampa, cmdcondensatore};
    for (QPushButton *b : buttons)
        b->hide();
    lbldata->setText(QStringLiteral("STAMPA DEL ") +
                     QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    lbldata->show();
    printWindowImage(this);
    lbldata->hide();
    for (QPushButton *b : buttons)
        b->show();
}

// ---------------------------------------------------------------------------
// Information page

namespace {
// A man at the end of his tether, axe raised over a computer.
QPixmap exasperatedMan() {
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
    g.drawArc(52, 64, 16, 10, 0, 180 * 16);
    g.setBrush(QColor(200, 40, 40));
    g.drawRect(48, 80, 26, 50);
    g.setPen(QPen(QColor(40, 40, 120), 6));
    g.drawLine(54, 130, 46, 185);
    g.drawLine(68, 130, 76, 185);
    // Arms up, holding the axe over his head.
    g.setPen(QPen(QColor(250, 215, 180), 5));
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
    g.drawArc(28, 30, 10, 10, 90 * 16, 180 * 16);
    g.drawArc(84, 30, 10, 10, 270 * 16, 180 * 16);
    return p;
}
} // namespace

frminfoloop::frminfoloop(State &) {
    design(QStringLiteral("Informazioni"), 6480, 3720);
    auto *Image1 = makeLabel(this, QStringLiteral("Image1"), QString(), {240, 240, 3000, 3000});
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
    drawing->pen(QColor(160, 80, 0), 4).arc(1200, 240, 3600, 3600, -70, 320);
    drawing->pen(Colours::black, 2);
    // The loop's lower ends meet the tuning capacitor.
    const QPoint left(2384, 3732), right(3616, 3732);
    drawing->line(left.x(), left.y(), left.x(), 4080).line(right.x(), right.y(), right.x(), 4080);
    drawing->variableCapacitor({left.x(), 4080}, {right.x(), 4080});
    // Coupling capacitors from both ends down to the balun.
    drawing->line(left.x(), 4080, left.x(), 4560).line(right.x(), 4080, right.x(), 4560);
    drawing->variableCapacitor({left.x(), 4560}, {left.x(), 5520});
    drawing->variableCapacitor({right.x(), 4560}, {right.x(), 5520});
    drawing->line(left.x(), 5520, 2760, 5760).line(right.x(), 5520, 3240, 5760);
    drawing->pen(QColor(60, 60, 60), 6).circle(3000, 6000, 300);
    drawing->pen(Colours::black, 2).line(3000, 6300, 3000, 6660);
    drawing->fill(QColor(200, 200, 200)).rect(2820, 6660, 360, 300).fill(QColor());
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("CONDENS.  DI SINTONIA"),
              {3840, 3960, 2400, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("CONDENSATORI D'ACCOPPIAMENTO"),
              {3960, 4920, 3360, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("BALUN 1:1"), {3480, 5880, 1800, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("ALIMENTAZIONE 50 Ohm"), {3360, 6720, 2400, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label5"),
              QString::fromUtf8(
                  "Il condens. d' accoppiamento è quello previsto nell'ipotesi di accoppiamento della "
                  "linea coassiale al loop  con il metodo capacitivo"),
              {5280, 240, 2880, 1560}, Looks::result);
    makeExitButton(this, QStringLiteral("cmdok"), {6360, 6720, 1800, 495}, QStringLiteral("CHIUDI"),
                   Looks::prompt);
}

void registerMagneticLoopWindows(FormRegistry &registry) {
    registry.add<frmloop>(QStringLiteral("frmloop"));
    registry.add<frminfoloop>(QStringLiteral("frminfoloop"));
    registry.add<frmhelpcondensatore>(QStringLiteral("frmhelpcondensatore"));
}
