#include "lines/lineconstants.h"

#include "common/controls.h"
#include "common/calc/faults.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/calc/numbers.h"
#include "common/schematic.h"
#include "common/calc/verdict.h"
#include "lines/lines.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <array>
#include <cmath>

namespace {
const QColor earthBrown(150, 110, 60);

// Every capacitance here divides by this logarithm of a ratio of sizes. At
// or below zero the conductor is thicker than the space around it: there is
// no line to speak of, and a negative capacitance would be a wrong result.
double log10Of(double x) {
    return checked::positive(checked::log(x) / std::log(10.0));
}

// The earth as a hatched band.
void earth(Schematic *s, int left, int right, int y) {
    s->pen(earthBrown, 3).line(left, y, right, y);
    s->pen(earthBrown);
    for (int x = left; x + 180 <= right; x += 180)
        s->line(x + 180, y, x, y + 180);
}

// The dielectrics in the window's order, which is the enum's.
constexpr std::array<const char *, 6> dielectricCaptions{
    "Aria", "Politene", "Polietilene", "Polietilene spiralato", "Polietilene Foam", "Teflon",
};
} // namespace

// ---------------------------------------------------------------------------
// Coaxial line

double coaxialPermittivity(Dielectric dielectric) {
    switch (dielectric) {
    case Dielectric::Polythene:
        return 1.65;
    case Dielectric::Polyethylene:
        return 2.29;
    case Dielectric::SpiralPolyethylene:
        return 1.42;
    case Dielectric::FoamPolyethylene:
        return 1.58;
    case Dielectric::Teflon:
        return 2.0408;
    case Dielectric::Air:
        break;
    }
    return 1.00059;
}

CoaxialLine coaxialLine(double outer, double inner, double er) {
    const double l = log10Of(checked::div(outer, inner));
    CoaxialLine c;
    c.ohms = checked::finite((138 / std::sqrt(er)) * l);
    const float c1 = static_cast<float>(checked::div(0.0242 * er, l));
    const float pf = c1 * 1000.0f;
    c.picofaradsPerMetre = roundThroughTextSingle(checked::finite(pf), 1);
    return c;
}

frmimpedenza::frmimpedenza(State &state) : st(state) {
    design(QStringLiteral("CAPACITA'  E IMPEDENZA DI UNA LINEA COASSIALE"), 9600, 5280);

    // The dielectrics come first in the focus order.
    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("DIELETTRICO"),
                             {240, 1320, 3000, 2175}, Looks::prompt);
    for (int i = 0; i < int(dielectricCaptions.size()); ++i)
        Option1.add(Frame1, i, QLatin1String(dielectricCaptions[i]), {240, 300 + i * 300, 2640, 255},
                    Looks::prompt);

    const Look twoLines{.bold = true, .align = Qt::AlignLeft | Qt::AlignVCenter};
    makeLabel(this, QStringLiteral("lbld1"),
              QStringLiteral("DIAMETRO INTERNO DEL CONDUTTORE ESTERNO in mm. :"), {240, 210, 4560, 435},
              twoLines);
    txtd1 = makeField(this, QStringLiteral("txtd1"), {4920, 240, 1200, 375}, Looks::blueField);
    makeLabel(this, QStringLiteral("lbld2"), QStringLiteral("DIAMETRO  DEL CONDUTTORE CENTRALE in mm. :"),
              {240, 690, 4560, 435}, twoLines);
    txtd2 = makeField(this, QStringLiteral("txtd2"), {4920, 720, 1200, 375}, Looks::blueField);
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {3480, 1440, 2640, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {3480, 2040, 2640, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeDecimalHint(this, QStringLiteral("Label2"), {3480, 2700, 2880, 495}, {.fore = Colours::red},
                    QStringLiteral("separare i decimali con il punto del tastierino numerico"));
    lblc = makeLabel(this, QStringLiteral("lblc"), QString(), {240, 3840, 9120, 300}, Looks::result);
    lblimpedenza =
        makeLabel(this, QStringLiteral("lblimpedenza"), QString(), {240, 4320, 9120, 300}, Looks::result);

    // Cross-section: the outer conductor's bore D and the centre conductor d,
    // each measured outside the section between dotted extension lines, so
    // that the letters stand clear of the conductors.
    auto *drawing = new Schematic(this);
    constexpr int cx = 7920, cy = 1800, bore = 1080, inner = 300, boreY = cy + 1380, innerY = 360;
    drawing->pen(Colours::black, 3).fill(QColor(210, 210, 210)).circle(cx, cy, 1200);
    drawing->pen(Colours::black).fill(QColor(245, 245, 235)).circle(cx, cy, bore);
    drawing->fill(Colours::copper).circle(cx, cy, inner).fill(QColor());
    drawing->pen(Colours::black, 1, Qt::DotLine)
        .line(cx - bore, cy, cx - bore, boreY + 60)
        .line(cx + bore, cy, cx + bore, boreY + 60)
        .line(cx - inner, cy, cx - inner, innerY - 60)
        .line(cx + inner, cy, cx + inner, innerY - 60);
    drawing->pen(Colours::black).dimension(cx - bore, boreY, cx + bore, boreY);
    drawing->dimension(cx - inner, innerY, cx + inner, innerY);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("D"), {cx - 120, boreY + 60, 240, 255},
              {.bold = true, .align = Qt::AlignHCenter});
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("d"), {cx + inner + 60, innerY - 128, 240, 255},
              Looks::prompt);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onChange(this, txtd1, [this] { txtd1_Change(); });
    onChange(this, txtd2, [this] { txtd2_Change(); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmimpedenza::clearResults() {
    lblc->clear();
    lblimpedenza->clear();
}

void frmimpedenza::cmdcalcola_Click() {
    const double outer = parseLeadingNumber(txtd1->text());
    const double inner = parseLeadingNumber(txtd2->text());
    switch (checkPositive({outer, inner}, Verdict::Silent)) {
    case Verdict::Computed:
        break;
    case Verdict::MissingData:
        return refuse(txtd1, MissingData);
    default:
        return;
    }
    if (outer <= inner) return refuse(txtd1, QStringLiteral("DIAMETRO ESTERNO TROPPO PICCOLO"));
    const int chosen = Option1.chosen();
    const double er = coaxialPermittivity(chosen >= 0 ? Dielectric(chosen) : Dielectric::Air);
    const CoaxialLine c = coaxialLine(outer, inner, er);
    lblc->setText(QStringLiteral("LA CAPACITA' E' DI  ") +
                  checked::shownPositive(plainTextSingle(c.picofaradsPerMetre)) +
                  QStringLiteral(" pF METRO"));
    lblimpedenza->setText(QStringLiteral("L'IMPEDENZA E' DI    ") + formatFixed(c.ohms, 2) +
                          QStringLiteral("  OHM"));
    st = {outer, inner, er, c.ohms, c.picofaradsPerMetre};
}

// ---------------------------------------------------------------------------
// Single aerial wire

SingleWire singleWire(double d, double heightM) {
    const double x = log10Of(checked::div(4 * checked::finite(heightM * 1000), d));
    SingleWire w;
    w.picofaradsPerMetre = 1000 * checked::div(0.0242, x);
    // The single wire's own inductance, half the two-wire loop's 9.21 X + 1.
    w.microhenriesPerMetre = roundThroughText(checked::finite((x * 4.605 + 0.5) / 10.0), 1);
    return w;
}

frmlineaunifilare::frmlineaunifilare(State &state) : st(state) {
    design(QStringLiteral("CAPACITA' E INDUTTANZA DI UNA LINEA AEREA UNIFILARE"), 9120, 4800);

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("DIAMETRO DEL FILO IN MILLIMETRI"),
              {240, 300, 3600, 255}, Looks::prompt);
    txtd = makeField(this, QStringLiteral("txtd"), {3960, 240, 1200, 375}, Looks::blueField);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("ALTEZZA DAL SUOLO IN METRI"),
              {240, 780, 3600, 255}, Looks::prompt);
    txth = makeField(this, QStringLiteral("txth"), {3960, 720, 1200, 375}, Looks::blueField);
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 1320, 2280, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {2880, 1320, 2280, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral("NELL'IPOTESI CHE L'ALTRO CONDUTTORE SIA COSTITUITO DALLA TERRA"),
              {240, 2160, 4920, 495}, Looks::hint);
    lblcap = makeLabel(this, QStringLiteral("lblcap"), QString(), {240, 3360, 8640, 300}, Looks::result);
    lblind = makeLabel(this, QStringLiteral("lblind"), QString(), {240, 3840, 8640, 300}, Looks::result);

    // The wire on its poles above the earth, with its height.
    auto *drawing = new Schematic(this);
    drawing->pen(Colours::copper, 3).line(5760, 840, 8760, 840);
    drawing->pen(Colours::black, 2).line(5760, 840, 5760, 2760).line(8760, 840, 8760, 2760);
    earth(drawing, 5520, 9000, 2760);
    drawing->pen(Colours::black).dimension(7260, 900, 7260, 2700);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("h"), {7380, 1680, 240, 255}, Looks::prompt);

    onChange(this, txtd, [this] { txtd_Change(); });
    onChange(this, txth, [this] { txth_Change(); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmlineaunifilare::clearResults() {
    lblcap->clear();
    lblind->clear();
}

void frmlineaunifilare::cmdcalcola_Click() {
    const double d = parseLeadingNumber(txtd->text());
    const double h = parseLeadingNumber(txth->text());
    if (checkPositive({h, d}) != Verdict::Computed)
        return refuse(txtd, QStringLiteral("DATI MANCANTI O NEGATIVI"));
    const SingleWire w = singleWire(d, h);
    lblcap->setText(QStringLiteral("LA CAPACITA' DELLA LINEA E'  ") + formatSize(w.picofaradsPerMetre, 1) +
                    QStringLiteral(" pF PER METRO"));
    lblind->setText(QStringLiteral("L'INDUTTANZA DELLA LINEA E'  ") +
                    checked::shownPositive(plainText(w.microhenriesPerMetre)) + QStringLiteral(" ") +
                    MicroSign + QStringLiteral("H PER METRO"));
    st = {d, h * 1000, w.picofaradsPerMetre, w.microhenriesPerMetre};
}

// ---------------------------------------------------------------------------
// Vertical conductor

double verticalConductorPerMetre(double d, double lengthM) {
    const double l = checked::finite(lengthM * 1000);
    const double x = log10Of(checked::div(l * 2, 1.732051 * d));
    // 24.2 pF per metre over the logarithm: the wire's own capacitance in free
    // space is the floor that the nearby ground only raises.
    return checked::div(24.2, x);
}

double verticalConductorPicofarads(double d, double lengthM) {
    const double l = checked::finite(lengthM * 1000);
    return roundThroughMask(checked::finite(l * verticalConductorPerMetre(d, lengthM)) / 1000,
                            QStringLiteral("##0.##"));
}

frmfiloverticale::frmfiloverticale(State &state) : st(state) {
    design(QStringLiteral("CAPACITA' DI UN CONDUTTORE VERTICALE"), 8400, 4800);

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("DIAMETRO DEL CONDUTTORE IN MILLIMETRI"),
              {240, 300, 3840, 255}, Looks::prompt);
    txtd = makeField(this, QStringLiteral("txtd"), {4200, 240, 1200, 375}, Looks::blueField);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("LUNGHEZZA DEL CONDUTTORE IN METRI"),
              {240, 780, 3840, 255}, Looks::prompt);
    txtl = makeField(this, QStringLiteral("txtl"), {4200, 720, 1200, 375}, Looks::blueField);
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 1320, 2400, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {3000, 1320, 2400, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral(
                  "QUANDO LA DISTANZA DALLA TERRA DELL'ESTREMO INFERIORE E'  PICCOLA IN PROPORZIONE ALLA "
                  "LUNGHEZZA DEL CONDUTTORE  "),
              {240, 2160, 5160, 735}, Looks::hint);
    lblc = makeLabel(this, QStringLiteral("lblc"), QString(), {240, 3420, 7920, 300}, Looks::result);
    makeCallSign(this, QStringLiteral("Label2"), {240, 4320, 1095, 255}, Looks::title);

    auto *drawing = new Schematic(this);
    drawing->pen(Colours::copper, 4).line(6960, 360, 6960, 2880);
    earth(drawing, 6120, 7800, 3060);
    drawing->pen(Colours::black).dimension(7320, 360, 7320, 2880);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("l"), {7440, 1500, 240, 255}, Looks::prompt);

    onChange(this, txtd, [this] { txtd_Change(); });
    onChange(this, txtl, [this] { txtl_Change(); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmfiloverticale::txtd_Change() {
    lblc->clear();
}

void frmfiloverticale::txtl_Change() {
    lblc->clear();
}

void frmfiloverticale::cmdcalcola_Click() {
    const double d = parseLeadingNumber(txtd->text());
    const double l = checked::finite(parseLeadingNumber(txtl->text()) * 1000);
    if (checkPositive({l, d}) != Verdict::Computed) return refuse(txtd, MissingData);
    const double pf = verticalConductorPicofarads(d, l / 1000);
    lblc->setText(QStringLiteral("LA CAPACITA' DEL CONDUTTORE E'  ") + checked::shownPositive(plainText(pf)) +
                  QStringLiteral(" pF"));
    st = {d, l, verticalConductorPerMetre(d, l / 1000), pf};
}

// ---------------------------------------------------------------------------
// Two-wire line

TwoWireLine twoWireLine(double d, double spacing, double heightM) {
    const double x = log10Of(checked::div(2 * spacing, d));
    const double toGround =
        checked::div(0.0242, log10Of(checked::div(4 * checked::finite(heightM * 1000), d)));
    TwoWireLine t;
    t.betweenWiresPf = 1000 * checked::div(0.0121, x);
    t.toGroundPf = 1000 * toGround;
    t.resulting = roundThroughMask(t.betweenWiresPf, twoWireCapacitanceMask) +
                  roundThroughMask(t.toGroundPf, twoWireCapacitanceMask) / 2;
    t.microhenries = roundThroughMask(checked::finite((x * 9.21 + 1.0) / 10.0), QStringLiteral("#,##0.##"));
    return t;
}

frmlineabifilare::frmlineabifilare(State &state) : st(state) {
    design(QStringLiteral("CAPACITA' E INDUTTANZA DI UNA LINEA AEREA BIFILARE"), 9120, 5520);

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("DIAMETRO DEL FILO IN MILLIMETRI"),
              {240, 300, 3600, 255}, Looks::prompt);
    txtd = makeField(this, QStringLiteral("txtd"), {3960, 240, 1200, 375}, Looks::blueField);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("DISTANZA TRA I FILI IN MILLIMETRI"),
              {240, 780, 3600, 255}, Looks::prompt);
    txtdistanza = makeField(this, QStringLiteral("txtdistanza"), {3960, 720, 1200, 375}, Looks::blueField);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("DISTANZA DAL SUOLO  IN METRI"),
              {240, 1260, 3600, 255}, Looks::prompt);
    txth = makeField(this, QStringLiteral("txth"), {3960, 1200, 1200, 375}, Looks::blueField);
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 1800, 2280, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {2880, 1800, 2280, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeLabel(
        this, QStringLiteral("Label3"),
        QStringLiteral("I DUE FILI DEVONO AVERE DIAMETRO UGUALE E LA DISTANZA DAL SUOLO SI SUPPONE TALE  DA "
                       "NON INFLUENZARE L'INDUTTANZA DELLA LINEA"),
        {240, 2520, 4920, 735}, Looks::hint);
    const char *names[] = {"lblcd", "lblct", "lblc", "lblind"};
    QLabel *made[4];
    for (int i = 0; i < 4; ++i)
        made[i] = makeLabel(this, QLatin1String(names[i]), QString(), {240, 3480 + i * 420, 8640, 300},
                            Looks::result);
    lblcd = made[0];
    lblct = made[1];
    lblc = made[2];
    lblind = made[3];

    // The two wires end-on above the earth, their spacing and height.
    auto *drawing = new Schematic(this);
    drawing->pen(Colours::black)
        .fill(Colours::copper)
        .circle(6240, 840, 90)
        .circle(8160, 840, 90)
        .fill(QColor());
    earth(drawing, 5640, 8760, 2880);
    drawing->dimension(6240, 480, 8160, 480).dimension(7200, 840, 7200, 2820);
    drawing->pen(Colours::black, 1, Qt::DotLine).line(6240, 840, 8160, 840);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("D"), {7140, 180, 240, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("h"), {7320, 1800, 240, 255}, Looks::prompt);

    onChange(this, txtd, [this] { txtd_Change(); });
    onChange(this, txtdistanza, [this] { txtdistanza_Change(); });
    onChange(this, txth, [this] { txth_Change(); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmlineabifilare::clearResults() {
    lblcd->clear();
    lblct->clear();
    lblc->clear();
    lblind->clear();
}

void frmlineabifilare::cmdcalcola_Click() {
    const double d = parseLeadingNumber(txtd->text());
    const double spacing = parseLeadingNumber(txtdistanza->text());
    const double h = checked::finite(parseLeadingNumber(txth->text()) * 1000);
    switch (checkPositive({h, spacing, d}, Verdict::Silent)) {
    case Verdict::Computed:
        break;
    case Verdict::MissingData:
        return refuse(txtd, MissingData);
    default:
        return;
    }
    // The spacing is from centre to centre: at or below the diameter the wires
    // touch or overlap.
    if (spacing <= d) return refuse(txtdistanza, ImpossibleCalculation);
    const TwoWireLine t = twoWireLine(d, spacing, h / 1000);
    const QString perMetre = QStringLiteral(" pF PER METRO");
    lblcd->setText(QStringLiteral("LA CAPACITA' TRA I DUE FILI E'  ") +
                   formatSizeMask(t.betweenWiresPf, twoWireCapacitanceMask) + perMetre);
    lblct->setText(QStringLiteral("LA CAPACITA' VERSO TERRA E'  ") +
                   formatSizeMask(t.toGroundPf, twoWireCapacitanceMask) + perMetre);
    lblc->setText(QStringLiteral("LA CAPACITA' RISULTANTE E'  ") +
                  checked::shownPositive(plainText(t.resulting)) + perMetre);
    lblind->setText(QStringLiteral("L'INDUTTANZA TRA I FILI E'  ") +
                    checked::shownPositive(plainText(t.microhenries)) + QStringLiteral(" ") + MicroSign +
                    QStringLiteral("H PER METRO"));
    st = {d, spacing, h, t.betweenWiresPf, t.toGroundPf, t.resulting, t.microhenries};
}

void registerLineConstantWindows(FormRegistry &registry) {
    registry.add<frmimpedenza>(QStringLiteral("frmimpedenza"));
    registry.add<frmlineaunifilare>(QStringLiteral("frmlineaunifilare"));
    registry.add<frmfiloverticale>(QStringLiteral("frmfiloverticale"));
    registry.add<frmlineabifilare>(QStringLiteral("frmlineabifilare"));
}
