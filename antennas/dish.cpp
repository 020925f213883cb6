#include "antennas/dish.h"

#include "antennas/antennas.h"
#include "common/calc/faults.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/calc/numbers.h"
#include "common/schematic.h"

#include <cmath>

namespace {
const QString tooLow = QStringLiteral("FREQUENZA TROPPO BASSA");
}

// ---------------------------------------------------------------------------
// Gain and beam width

DishGain dishGain(double f, double d) {
    const Verdict inputs = checkPositive({d, f});
    if (inputs != Verdict::Computed) return {inputs};
    if (f < 1000) return {Verdict::TooSmall};
    DishGain g;
    const double lambda = 300 / f;
    const double ratio = checked::div(d, lambda);
    g.gainDb = checked::finite(10 * checked::log(checked::finite(5.428 * (ratio * ratio))) / std::log(10.0));
    g.beamDegrees = checked::div(70.7, (f * d) / 300);
    return g;
}

frmparaboliche::frmparaboliche(State &state) : st(state) {
    design(QStringLiteral("GUADAGNO E ANGOLO DI ANTENNE PARABOLICHE"), 8160, 4800);

    makeLabel(this, QStringLiteral("lblfrequenza"), QStringLiteral("FREQUENZA in MHz :"),
              {240, 330, 2535, 255}, Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {2880, 240, 1335, 405}, Looks::blueField);
    makeLabel(this, QStringLiteral("lbldiametro"), QStringLiteral("DIAMETRO in metri :"),
              {240, 870, 2535, 255}, Looks::prompt);
    txtdiametro = makeField(this, QStringLiteral("txtdiametro"), {2880, 780, 1335, 405}, Looks::blueField);
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {4680, 240, 2055, 435}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {4680, 780, 2055, 435}, QStringLiteral("C H I U D I"),
                   Looks::button);
    lblguadagno =
        makeLabel(this, QStringLiteral("lblguadagno"), QString(), {240, 1560, 7695, 375}, Looks::result);
    lblgradi = makeLabel(this, QStringLiteral("lblgradi"), QString(), {240, 2040, 7695, 375}, Looks::result);
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "IL GUADAGNO DI UNA ANTENNA PARABOLICA E'  DIRETTAMENTE PROPORZIONALE ALLE DIMENSIONI E "
                  "ALLA FREQUENZA DI LAVORO"),
              {240, 2760, 7695, 495}, Looks::note)
        ->setWordWrap(true);
    makeCallSign(this, QStringLiteral("Label2"), {6720, 4320, 1215, 255});

    onChange(this, txtfrequenza, [this] { txtfrequenza_Change(); });
    onChange(this, txtdiametro, [this] { txtdiametro_Change(); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmparaboliche::clearResults() {
    lblguadagno->clear();
    lblgradi->clear();
}

void frmparaboliche::cmdcalcola_Click() {
    st.f = parseLeadingNumber(txtfrequenza->text());
    st.d = parseLeadingNumber(txtdiametro->text());
    const DishGain g = dishGain(st.f, st.d);
    if (g.verdict == Verdict::MissingData) return refuse(txtfrequenza, MissingData);
    if (g.verdict == Verdict::TooSmall) return refuse(txtfrequenza, tooLow, QStringLiteral("AVVERTIMENTO"));
    // A beam of no width is no beam: the gain, in decibels, keeps its sign.
    const QString beam = formatSize(g.beamDegrees, 1);
    st.guadagno = g.gainDb;
    st.gradi = g.beamDegrees;
    lblguadagno->setText(QStringLiteral("IL GUADAGNO DELLA PARABOLA E'  ") + formatFixed(g.gainDb, 2) +
                         QStringLiteral(" dB"));
    lblgradi->setText(QStringLiteral("L'ANGOLO D'IRRADIAZIONE E'  ") + beam + QStringLiteral(" GRADI"));
}

// ---------------------------------------------------------------------------
// Focal distance

DishFocus dishFocus(double d, double p) {
    const Verdict inputs = checkPositive({p, d});
    if (inputs != Verdict::Computed) return {inputs};
    return {Verdict::Computed, roundThroughText(checked::div(d * d, 16 * p), 1)};
}

frmfuoco::frmfuoco(State &state) : st(state) {
    design(QStringLiteral("FUOCO DI UNA PARABOLA CIRCOLARE"), 8640, 5040);

    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("DIAMETRO in cm."), {240, 330, 2175, 255},
              Looks::prompt);
    txtdiametro = makeField(this, QStringLiteral("txtdiametro"), {2520, 240, 1215, 405}, Looks::blueField);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("PROFONDITA' in cm."), {240, 870, 2175, 255},
              Looks::prompt);
    txtprofondita =
        makeField(this, QStringLiteral("txtprofondita"), {2520, 780, 1215, 405}, Looks::blueField);
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 1440, 1695, 435}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {2040, 1440, 1695, 435}, QStringLiteral("E S C I"),
                   Looks::button);
    lblfuoco = makeLabel(this, QStringLiteral("lblfuoco"), QString(), {240, 4080, 8175, 375}, Looks::result);
    lblfuoco->hide();
    makeCallSign(this, QStringLiteral("Label4"), {240, 2160, 1215, 255});

    // The dish in cross-section opening to the right, drawn as the parabola
    // whose focus is the one marked, its axis, and the focal distance from
    // the dish's centre to the focus.
    auto *drawing = new Schematic(this);
    constexpr int vertexX = 4560, axisY = 2040, focusX = 6360, halfAperture = 1680, step = 120;
    const auto dishX = [](int dy) { return vertexX + dy * dy / (4 * (focusX - vertexX)); };
    drawing->pen(Colours::black, 4);
    for (int dy = -halfAperture; dy < halfAperture; dy += step)
        drawing->line(dishX(dy), axisY + dy, dishX(dy + step), axisY + dy + step);
    drawing->pen(Colours::black, 1, Qt::DashLine).line(vertexX - 120, axisY, 8400, axisY);
    drawing->pen(Colours::red, 2).circle(focusX, axisY, 90);
    constexpr int marks = axisY + 300;
    drawing->pen(Colours::black)
        .line(focusX, axisY + 90, focusX, marks + 60)
        .dimension(dishX(marks - axisY), marks, focusX, marks);
    lblf = makeLabel(this, QStringLiteral("lblf"), QString(), {vertexX + 240, marks + 150, 3135, 255},
                     Looks::drawn);
    lblf->hide();
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("FUOCO"), {focusX - 300, axisY - 480, 855, 255},
              Looks::prompt);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmfuoco::cmdcalcola_Click() {
    st.d = parseLeadingNumber(txtdiametro->text());
    st.p = parseLeadingNumber(txtprofondita->text());
    const DishFocus f = dishFocus(st.d, st.p);
    if (f.verdict != Verdict::Computed) return refuse(txtdiametro, MissingData);
    const QString focus = checked::shownPositive(plainText(f.focusCm));
    st.fuoco = f.focusCm;
    lblf->setText(focus + QStringLiteral(" cm."));
    lblfuoco->setText(QStringLiteral("IL PUNTO FOCALE E' A CIRCA ") + focus + QStringLiteral(" cm."));
    lblf->show();
    lblfuoco->show();
}

// ---------------------------------------------------------------------------
// Can feed

CanFeed canFeed(double f) {
    if (f < 1000) return {Verdict::TooSmall};
    CanFeed c;
    const double q = checked::div(28800, f);
    c.diameterCm = q * 0.7;
    c.probeDistanceCm = q * 0.26;
    c.probeLengthCm = roundThroughText(q * 0.22, 2);
    return c;
}

frmbarattolo::frmbarattolo(State &state) : st(state) {
    design(QStringLiteral("ILLUMINATORE A BARATTOLO PER PARABOLE"), 9360, 5400);

    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("FREQUENZA IN MHz"), {240, 330, 2055, 255},
              Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {2400, 240, 1335, 405},
                             {.family = SansSerif,
                              .points = 9.75,
                              .bold = true,
                              .fore = Colours::red,
                              .back = QColor(192, 255, 255),
                              .tip = QStringLiteral("punto per decimali")});
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("(superiore a 1.000 MHz)"),
              {240, 660, 2055, 255}, Looks::note);
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {4080, 240, 1815, 435}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {6120, 240, 1815, 435}, QStringLiteral("E S C I"),
                   Looks::button);
    makeCallSign(this, QStringLiteral("Label2"), {7920, 4920, 1215, 255});

    // The can in side view: closed end on the left, mouth on the right, the
    // probe rising from the connector in the wall.
    auto *drawing = new Schematic(this);
    constexpr int left = 2400, right = 6600, top = 1800, bottom = 4200, probeX = 3480, probeTop = 3000;
    drawing->pen(Colours::black, 4).polyline({{right, top}, {left, top}, {left, bottom}, {right, bottom}});
    drawing->pen(Colours::darkBlue, 3).line(probeX, bottom, probeX, probeTop);
    drawing->pen(Colours::black, 2)
        .fill(Colours::lightGrey)
        .rect(probeX - 180, bottom, 360, 240)
        .fill(QColor());
    drawing->pen(Colours::black);
    drawing->dimension(left, top - 300, right, top - 300);
    drawing->dimension(right + 300, top, right + 300, bottom);
    drawing->dimension(left, 3000, probeX, 3000);
    drawing->dimension(probeX + 240, probeTop, probeX + 240, bottom);
    lblprofondita = makeLabel(this, QStringLiteral("lblprofondita"), QString(), {3720, top - 600, 1935, 255},
                              Looks::drawn);
    lbldiametro = makeLabel(this, QStringLiteral("lbldiametro"), QString(), {right + 420, 2880, 1935, 255},
                            Looks::drawn);
    lblprofondita->hide();
    lbldiametro->hide();
    lbls = makeLabel(this, QStringLiteral("lbls"), QString(), {left + 60, 2640, 1095, 255}, Looks::drawn);
    lblh = makeLabel(this, QStringLiteral("lblh"), QString(), {probeX + 360, 3480, 1095, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("cavo coax"),
              {probeX - 480, bottom + 300, 1095, 255}, Looks::prompt);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmbarattolo::cmdcalcola_Click() {
    st.f = parseLeadingNumber(txtfrequenza->text());
    const CanFeed c = canFeed(st.f);
    if (c.verdict != Verdict::Computed) return refuse(txtfrequenza, tooLow, Titles::advice);
    const QString diameter = formatSize(c.diameterCm, 1) + QStringLiteral(" cm.circa ");
    const QString distance = formatSize(c.probeDistanceCm, 2) + QStringLiteral(" cm.");
    const QString probe = checked::shownPositive(plainText(c.probeLengthCm)) + QStringLiteral(" cm.");
    st.diametro = c.diameterCm;
    st.distanza = c.probeDistanceCm;
    st.sonda = c.probeLengthCm;
    lblprofondita->setText(diameter);
    lbldiametro->setText(diameter);
    lblprofondita->show();
    lbldiametro->show();
    lbls->setText(distance);
    lblh->setText(probe);
}

void registerDishWindows(FormRegistry &registry) {
    registry.add<frmparaboliche>(QStringLiteral("frmparaboliche"));
    registry.add<frmfuoco>(QStringLiteral("frmfuoco"));
    registry.add<frmbarattolo>(QStringLiteral("frmbarattolo"));
}
