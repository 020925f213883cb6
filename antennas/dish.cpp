#include "antennas/dish.h"

#include "antennas/antennalayouts.h"
#include "antennas/antennas.h"
#include "antennas/calc/dish.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

namespace {
const QString tooLow = QStringLiteral("FREQUENZA TROPPO BASSA");
}

// ---------------------------------------------------------------------------
// Gain and beam width

frmparaboliche::frmparaboliche(State &) {
    design(QStringLiteral("GUADAGNO E ANGOLO DI ANTENNE PARABOLICHE"), 8160, 4800);

    const InputRow rows[] = {{"txtfrequenza", "lblfrequenza", "FREQUENZA in MHz :"},
                             {"txtdiametro", "lbldiametro", "DIAMETRO in metri :"}};
    const InputRows made = makeInputRows(this, rows, blueFieldColumn(2535, 2880, 1335));
    txtfrequenza = made.field("txtfrequenza");
    txtdiametro = made.field("txtdiametro");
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
              {240, 2760, 7695, 495}, Looks::note);
    makeCallSign(this, QStringLiteral("Label2"), {6720, 4320, 1215, 255});

    onChange(this, made.fields, [this] { clearResults(); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmparaboliche::clearResults() {
    lblguadagno->clear();
    lblgradi->clear();
}

void frmparaboliche::cmdcalcola_Click() {
    const DishGain g =
        dishGain(parseLeadingNumber(txtfrequenza->text()), parseLeadingNumber(txtdiametro->text()));
    if (g.verdict == Verdict::MissingData) return refuse(txtfrequenza, Messages::missingData);
    if (g.verdict == Verdict::TooSmall) return refuse(txtfrequenza, tooLow, QStringLiteral("AVVERTIMENTO"));
    // A beam of no width is no beam: the gain, in decibels, keeps its sign.
    const QString beam = formatSize(g.beamDegrees, 1);
    lblguadagno->setText(QStringLiteral("IL GUADAGNO DELLA PARABOLA E'  ") + formatFixed(g.gainDb, 2) +
                         QStringLiteral(" dB"));
    lblgradi->setText(QStringLiteral("L'ANGOLO D'IRRADIAZIONE E'  ") + beam + QStringLiteral(" GRADI"));
}

// ---------------------------------------------------------------------------
// Focal distance

frmfuoco::frmfuoco(State &) {
    design(QStringLiteral("FUOCO DI UNA PARABOLA CIRCOLARE"), 8640, 5040);

    const InputRow rows[] = {{"txtdiametro", "Label2", "DIAMETRO in cm."},
                             {"txtprofondita", "Label3", "PROFONDITA' in cm."}};
    const InputRows made = makeInputRows(this, rows, blueFieldColumn(2175, 2520, 1215));
    txtdiametro = made.field("txtdiametro");
    txtprofondita = made.field("txtprofondita");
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
    const DishFocus f =
        dishFocus(parseLeadingNumber(txtdiametro->text()), parseLeadingNumber(txtprofondita->text()));
    if (f.verdict != Verdict::Computed) return refuse(txtdiametro, Messages::missingData);
    const QString focus = formatSizePlain(f.focusCm, 1);
    lblf->setText(focus + QStringLiteral(" cm."));
    lblfuoco->setText(QStringLiteral("IL PUNTO FOCALE E' A CIRCA ") + focus + QStringLiteral(" cm."));
    lblf->show();
    lblfuoco->show();
}

// ---------------------------------------------------------------------------
// Can feed

frmbarattolo::frmbarattolo(State &) {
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
    // The probe is the connector's centre pin: it passes through a hole in
    // the wall into the connector, touching neither.
    drawing->pen(Colours::black, 4)
        .polyline({{right, top}, {left, top}, {left, bottom}, {probeX - 105, bottom}})
        .line(probeX + 105, bottom, right, bottom);
    drawing->pen(Colours::lightGrey, 1, Qt::NoPen)
        .fill(Colours::lightGrey)
        .rect(probeX - 180, bottom, 360, 240)
        .fill(QColor());
    drawing->pen(Colours::black, 2)
        .polyline({{probeX - 180, bottom},
                   {probeX - 180, bottom + 240},
                   {probeX + 180, bottom + 240},
                   {probeX + 180, bottom}});
    drawing->pen(Colours::darkBlue, 3).line(probeX, bottom + 150, probeX, probeTop);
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
    // A frequency so high that the can is smaller than any part is the one to mend.
    faultCursor(txtfrequenza);
    const CanFeed c = canFeed(parseLeadingNumber(txtfrequenza->text()));
    if (c.verdict != Verdict::Computed) return refuse(txtfrequenza, tooLow, Titles::advice);
    const QString diameter = formatSize(c.diameterCm, 1) + QStringLiteral(" cm.circa ");
    const QString distance = formatSize(c.probeDistanceCm, 2) + QStringLiteral(" cm.");
    const QString probe = formatSizePlain(c.probeLengthCm, 2) + QStringLiteral(" cm.");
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
