#include "coils/smallcoils.h"

#include "coils/coils.h"
#include "common/controls.h"
#include "common/calc/faults.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/calc/numbers.h"
#include "common/schematic.h"

#include <cmath>

namespace {
const QColor orange(255, 128, 0);
const QColor brown(128, 64, 0);
const QString mm = QStringLiteral(" mm");
} // namespace

// ---------------------------------------------------------------------------
// Conductor over a ground plane

GroundPlaneInductor groundPlaneInductor(double diameterMm, double lengthMm, float distanceMm) {
    const double l = lengthMm;
    const double h = distanceMm;
    const double r = diameterMm / 2;
    // The distance belongs to the check: an empty one would reach the
    // logarithm of zero.
    const Verdict v = checkPositive({diameterMm, l, h}, Verdict::Silent);
    if (v != Verdict::Computed) return {v};

    const double a = checked::sqrt(l * l + r * r);
    const double b = checked::sqrt(l * l + h * h * 4);
    const double twoH = static_cast<float>(2.0f * distanceMm);
    const double t =
        ((0.4605 * l) * (checked::log(checked::div(twoH, r)) * checked::div(l + a, l + b))) / std::log(10.0);
    const double u = 0.0002 * ((((b - a) + l / 4) - twoH) + r);
    return {Verdict::Computed, checked::positive(t + u)};
}

frmbobineuhf::frmbobineuhf(State &) {
    design(QStringLiteral("Bobine adatte per  uso in VHF - UHF"), 9615, 4995);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("A frequenza VHF -  UHF possono essere realizzati induttori costituiti da un "
                             "conduttore parallelo al piano di terra al quale sono collegati tramite una  "
                             "estremit\u00e0"),
              {240, 120, 9135, 495}, Looks::title);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Inserimento dati"),
                             {240, 840, 4815, 2175}, Looks::prompt);
    const Look field{.family = SansSerif, .points = 9.75, .back = Colours::lightGrey};
    const QString prompts[] = {QStringLiteral("Diametro del conduttore in mm."),
                               QStringLiteral("Lunghezza del conduttore in mm."),
                               QStringLiteral("Distanza dal piano di terra in mm.")};
    const QString fields[] = {QStringLiteral("txtdiametro"), QStringLiteral("txtlunghezza"),
                              QStringLiteral("txtdistanza")};
    QLineEdit *made[3];
    for (int i = 0; i < 3; ++i) {
        const int top = 420 + i * 570;
        makeLabel(Frame1, QStringLiteral("Label2_%1").arg(i), prompts[i], {120, top + 60, 3255, 255},
                  Looks::prompt);
        made[i] = makeField(Frame1, fields[i], {3480, top, 1215, 375}, field);
    }
    txtdiametro = made[0];
    txtlunghezza = made[1];
    txtdistanza = made[2];

    auto *ccmdcalcola =
        makeButton(this, QStringLiteral("ccmdcalcola"), QStringLiteral("CALCOLA"), {240, 3240, 2295, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {2760, 3240, 2295, 495}, QStringLiteral("E S C I"));
    lblinduttanza =
        makeLabel(this, QStringLiteral("lblinduttanza"), QString(), {240, 4080, 9135, 375}, Looks::result);

    // Ground plane, and the conductor above it bent down to the plane at its right end.
    auto *drawing = new Schematic(this);
    drawing->pen(Colours::black, 4).line(5520, 3300, 9360, 3300);
    drawing->pen(orange, 6).line(6000, 1920, 8520, 1920).arc(8280, 1920, 480, 480, 90, -90);
    drawing->line(8760, 2160, 8760, 3270);
    drawing->pen(Colours::black, 1, Qt::DotLine).line(6000, 1860, 6000, 1260).line(8760, 1860, 8760, 1260);
    drawing->pen(Colours::black).dimension(6000, 1380, 8760, 1380);
    drawing->dimension(6600, 1980, 6600, 3270);
    lbllunghezza = makeLabel(this, QStringLiteral("lbllunghezza"), QStringLiteral("lung"),
                             {6840, 1080, 1575, 255}, {.fore = Colours::blue});
    lbldistanza = makeLabel(this, QStringLiteral("lbldistanza"), QStringLiteral("distanza"),
                            {6720, 2520, 1575, 255}, {.fore = Colours::blue});

    onChange(this, txtdiametro, [this] { txtdiametro_Change(); });
    onChange(this, txtlunghezza, [this] { txtlunghezza_Change(); });
    onChange(this, txtdistanza, [this] { txtdistanza_Change(); });
    onClick(this, ccmdcalcola, [this] { ccmdcalcola_Click(); });
}

void frmbobineuhf::clearResult() {
    lblinduttanza->setText(QString());
}

void frmbobineuhf::ccmdcalcola_Click() {
    const double d = parseLeadingNumber(txtdiametro->text());
    const double l = parseLeadingNumber(txtlunghezza->text());
    const float h = checked::single(parseLeadingNumber(txtdistanza->text()));
    const GroundPlaneInductor r = groundPlaneInductor(d, l, h);
    if (r.verdict == Verdict::MissingData) return refuse(txtdiametro, MissingData);
    if (r.verdict == Verdict::Silent) return;
    lblinduttanza->setText(QStringLiteral("Induttanza in nanoHenry : = ") + formatSize(r.nanohenries, 3));
    lbllunghezza->setText(plainText(l) + mm);
    lbldistanza->setText(plainTextSingle(h) + mm);
}

// ---------------------------------------------------------------------------
// Square spiral on a printed circuit board

PrintedSpiralCoil printedSpiralCoil(double trackWidthMm, double spacingMm, double turns) {
    const double w = trackWidthMm, s = spacingMm, n = turns;
    if (checkPositive({s, w, n}) != Verdict::Computed) return {Verdict::MissingData};

    PrintedSpiralCoil c;
    // The band of n tracks and n - 1 gaps; the opening is taken as wide as the band.
    c.innerSideMm = checked::finite((n * w) + ((n - 1) * s));
    c.outerSideMm = checked::finite(3 * c.innerSideMm);
    // Below an inner side of about 0.125 mm the formula goes negative.
    c.rawNanohenries = checked::positive(((5.6568 * c.innerSideMm) * checked::pow(n, 5.0 / 3.0)) *
                                         ((checked::log(c.innerSideMm) / std::log(10.0)) + 0.9031));
    c.microhenries = roundThroughDefault(c.rawNanohenries / 1000);
    return c;
}

frmbobinepiatte::frmbobinepiatte(State &state) : st(state) {
    design(QStringLiteral("BOBINE SU CIRCUITO STAMPATO"), 11220, 6600, Border::Sizable);

    makeLabel(
        this, QStringLiteral("Label8"),
        QStringLiteral("IMPOSTATA LA LARGHEZZA E LA DISTANZA DELLE PISTE NONCHE'  IL NR. DELLE SPIRE SI "
                       "OTTENGONO LE DIMENSIONI DELLA BOBINA E L'INDUTTANZA APPROSSIMATIVA"),
        {240, 120, 10740, 495}, Looks::title);

    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("LARGHEZZA PISTA in mm"), {240, 1260, 2535, 255},
              Looks::prompt);
    txtlp = makeField(this, QStringLiteral("txtlp"), {2880, 1200, 1215, 375}, Looks::blueField);
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("DISTANZA PISTE in mm"), {240, 1980, 2535, 255},
              Looks::prompt);
    txtls = makeField(this, QStringLiteral("txtls"), {2880, 1920, 1215, 375}, Looks::blueField);
    makeLabel(this, QStringLiteral("Label7"), QStringLiteral("NUMERO SPIRE"), {240, 2700, 2535, 255},
              Looks::prompt);
    txtn = makeField(this, QStringLiteral("txtn"), {2880, 2640, 1215, 375}, Looks::blueField);

    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {240, 3840, 1815, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {2280, 3840, 1815, 495}, QStringLiteral("E S C I"));
    lblinduttanza =
        makeLabel(this, QStringLiteral("lblinduttanza"), QString(), {240, 4680, 4575, 375}, Looks::result);

    // A square spiral of four turns; the band of tracks is a third of the outer side.
    constexpr int left = 6240, top = 1560, right = 10440, bottom = 5760, pitch = 350, turnsDrawn = 4;
    auto *drawing = new Schematic(this);
    drawing->pen(brown, 10);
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
    drawing->pen(Colours::black)
        .dimension(left - halfTrack, middle + 480, left + halfTrack, middle + 480)
        .dimension(left + halfTrack, middle + 780, left + pitch - halfTrack, middle + 780)
        .line(5760, middle + 480, left - halfTrack, middle + 480)
        .line(5760, middle + 780, left + halfTrack, middle + 780);

    const Look drawn{.fore = Colours::blue};
    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("LATO ESTERNO"),
                       {(left + right) / 2 - 720, top - 720, 1440, 255}, drawn);
    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("LATO INTERNO"),
                       {(left + right) / 2 - 720, middle - 300, 1440, 255}, drawn);
    Label3 = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("LARG. PISTA"),
                       {4560, middle + 360, 1215, 255}, drawn);
    Label4 = makeLabel(this, QStringLiteral("Label4"), QStringLiteral("DIST.PISTA"),
                       {4560, middle + 660, 1215, 255}, drawn);
    makeCallSign(this, QStringLiteral("Label9"), {240, 6120, 1095, 255}, Looks::title);

    onChange(this, txtlp, [this] { txtlp_Change(); });
    onChange(this, txtls, [this] { txtls_Change(); });
    onChange(this, txtn, [this] { txtn_Change(); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmbobinepiatte::clearResult() {
    lblinduttanza->setText(QString());
}

void frmbobinepiatte::cmdcalcola_Click() {
    st.lp = parseLeadingNumber(txtlp->text());
    st.ls = parseLeadingNumber(txtls->text());
    st.n = parseLeadingNumber(txtn->text());
    const PrintedSpiralCoil c = printedSpiralCoil(st.lp, st.ls, st.n);
    if (c.verdict != Verdict::Computed) return refuse(txtlp, QStringLiteral("MANCA DATO"));
    st.latoint = c.innerSideMm;
    st.latoest = c.outerSideMm;
    st.induttanza = c.microhenries;
    Label1->setText(formatSize(c.outerSideMm, 1) + mm);
    Label2->setText(formatSize(c.innerSideMm, 1) + mm);
    Label3->setText(plainText(st.lp) + mm);
    Label4->setText(plainText(st.ls) + mm);
    lblinduttanza->setText(QStringLiteral("L'INDUTTANZA E' ") + MicroSign + QStringLiteral("HENRY ") +
                           checked::shownPositive(plainText(c.microhenries)));
}

// ---------------------------------------------------------------------------
// Straight wire

StraightWireInductance straightWireInductance(double lengthM, double diameterMm) {
    if (checkPositive({lengthM, diameterMm}) != Verdict::Computed) return {Verdict::MissingData};
    StraightWireInductance w;
    w.diameterCm = diameterMm / 10;
    w.lengthCm = checked::finite(lengthM * 100);
    w.radiusCm = w.diameterCm / 2;
    // A conductor shorter than about its radius takes the formula below zero.
    w.microhenries = checked::positive((0.002 * w.lengthCm) *
                                       (checked::log(checked::div(w.lengthCm * 2, w.radiusCm)) - 0.75));
    return w;
}

QString frminduttanzafilodiritto::inductanceCaption(double microhenries) {
    if (microhenries >= 1)
        return QStringLiteral("L'INDUTTANZA DEL FILO E' microHenry ") + formatSize(microhenries, 3);
    return QStringLiteral("L'INDUTTANZA DEL FILO E' nanoHenry ") + formatSize(microhenries * 1000, 3);
}

const QString frminduttanzafilodiritto::hint = QStringLiteral("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO");

frminduttanzafilodiritto::frminduttanzafilodiritto(State &state) : st(state) {
    design(QStringLiteral("CALCOLO DELL' INDUTTANZA DI UN CONDUTTORE RETTILINEO"), 8445, 4710,
           Border::Sizable);

    makeLabel(this, QStringLiteral("lbllunghezza"), QStringLiteral("LUNGHEZZA DEL CONDUTTORE IN METRI"),
              {360, 600, 4935, 255}, Looks::prompt);
    txtlunghezza = makeField(this, QStringLiteral("txtlunghezza"), {5520, 540, 2295, 375}, Looks::blueField);
    makeLabel(this, QStringLiteral("lbldiametro"), QStringLiteral("DIAMETRO DEL CONDUTTORE IN MILLIMETRI"),
              {360, 1320, 4935, 255}, Looks::prompt);
    txtdiametro = makeField(this, QStringLiteral("txtdiametro"), {5520, 1260, 2295, 375}, Looks::blueField);

    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {1200, 2160, 2535, 555});
    makeExitButton(this, QStringLiteral("cdmesci"), {4680, 2160, 2535, 555}, QStringLiteral("E S C I"));
    lblinduttanza = makeLabel(this, QStringLiteral("lblinduttanza"), hint, {360, 3240, 7695, 615},
                              {.family = SansSerif,
                               .points = 9.75,
                               .bold = true,
                               .fore = Colours::blue,
                               .align = Qt::AlignHCenter | Qt::AlignTop});

    onChange(this, txtlunghezza, [this] { txtlunghezza_Change(); });
    onChange(this, txtdiametro, [this] { txtdiametro_Change(); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frminduttanzafilodiritto::showHint() {
    lblinduttanza->setText(hint);
}

void frminduttanzafilodiritto::cmdcalcola_Click() {
    const double d = parseLeadingNumber(txtdiametro->text());
    const double l = parseLeadingNumber(txtlunghezza->text());
    const StraightWireInductance w = straightWireInductance(l, d);
    if (w.verdict != Verdict::Computed) return refuse(txtlunghezza, MissingData);
    st.diametro = w.diameterCm;
    st.lunghezza = w.lengthCm;
    st.raggio = w.radiusCm;
    st.induttanza = w.microhenries;
    lblinduttanza->setText(inductanceCaption(w.microhenries));
}

void registerSmallCoilWindows(FormRegistry &registry) {
    registry.add<frmbobineuhf>(QStringLiteral("frmbobineuhf"));
    registry.add<frmbobinepiatte>(QStringLiteral("frmbobinepiatte"));
    registry.add<frminduttanzafilodiritto>(QStringLiteral("frminduttanzafilodiritto"));
}
