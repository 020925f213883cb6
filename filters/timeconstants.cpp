#include "filters/timeconstants.h"

#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "filters/calc/timeconstants.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace {
// The series circuit of both windows: a red plus at the supply terminal, a
// zig-zag resistor, then the capacitor's two thick plates or the three loops
// of a coil, and the wire down to ground. `at` is the centre of the plus sign.
void drawSeriesCircuit(Schematic *drawing, QPoint at, bool coil) {
    const int x0 = at.x(), y0 = at.y();
    const int wireY = y0 + 300, elementX = x0 + 1800;
    {
        Schematic::Sketch sign(*drawing);
        drawing->pen(Colours::red, 2).line(x0 - 100, y0, x0 + 100, y0).line(x0, y0 - 100, x0, y0 + 100);
    }
    drawing->pen(Colours::black).terminal({x0, wireY});
    drawing->resistor({x0 + 45, wireY}, {elementX, wireY});
    drawing->line(elementX, wireY, elementX, y0 + 800);
    if (coil) {
        drawing->pen(Colours::black, 2);
        for (int i = 0; i < 3; ++i)
            drawing->ellipse(elementX - 150, y0 + 800 + i * 300, 300, 300);
        drawing->part(
            Circuit::Kind::Coil, QStringLiteral("L"),
            {{QStringLiteral("a"), {elementX, y0 + 800}}, {QStringLiteral("b"), {elementX, y0 + 1700}}});
    } else {
        drawing->line(elementX, y0 + 800, elementX, y0 + 1190).line(elementX, y0 + 1310, elementX, y0 + 1700);
        Schematic::Sketch plates(*drawing);
        drawing->pen(Colours::black, 4)
            .line(elementX - 240, y0 + 1190, elementX + 240, y0 + 1190)
            .line(elementX - 240, y0 + 1310, elementX + 240, y0 + 1310);
        drawing->part(
            Circuit::Kind::Capacitor, QStringLiteral("C"),
            {{QStringLiteral("a"), {elementX, y0 + 1190}}, {QStringLiteral("b"), {elementX, y0 + 1310}}});
    }
    drawing->pen(Colours::black).line(elementX, y0 + 1700, elementX, y0 + 2000).ground({elementX, y0 + 2000});
}

// Where the labels of the drawing stand, relative to the plus sign: over the
// resistor, clear of the plus, and right of the element as far as the
// window's edge, wide enough for a result with all its decimals (a gigaohm,
// a farad in microfarad, a hundred henry in microhenry).
TwipRect resistorLabelAt(QPoint at) {
    return {at.x() + 150, at.y() - 30, 1950, 255};
}
TwipRect elementLabelAt(QPoint at, int windowWidth) {
    const int left = at.x() + 2100;
    return {left, at.y() + 1130, std::min(2400, windowWidth - left - 60), 255};
}
} // namespace

// ---------------------------------------------------------------------------
// The twin solver windows

struct TimeConstantTexts {
    QString caption;
    int width, height;
    QString options[3];
    struct Row {
        QString caption, unit;
    } rows[3][3];             // by option, then row
    const char *elementLabel; // lblc or lbll
    QString elementMark;      // "C" or "L"
    int elementDecimals;      // of the capacitance or inductance found
    QString explanation;
    bool coil;
    TimeConstantResult (*solve)(TimeConstantSought, double, double);
};

namespace {
const TimeConstantTexts::Row resistanceRC{QStringLiteral("RESISTENZA :"), QStringLiteral(" megaOhm")};
const TimeConstantTexts::Row capacitanceRC{QStringLiteral("CAPACITA' :"), QStringLiteral(" microFarad")};
const TimeConstantTexts::Row timeRC{QStringLiteral("TEMPO :"), QStringLiteral(" secondi")};
const TimeConstantTexts::Row resistanceRL{QStringLiteral("RESISTENZA :"), QStringLiteral(" Ohm")};
const TimeConstantTexts::Row inductanceRL{QStringLiteral("INDUTTANZA :"), QStringLiteral(" microHenry")};
const TimeConstantTexts::Row timeRL{QStringLiteral("TEMPO :"), QStringLiteral(" microsec")};

const TimeConstantTexts rcTexts{
    .caption = QStringLiteral("Calcolo costante di tempo in un circuito con  Resistenza e Capacità"),
    .width = 8610,
    .height = 6210,
    .options = {QStringLiteral("RESISTENZA e CAPACITA'"), QStringLiteral("TEMPO e RESISTENZA"),
                QStringLiteral("TEMPO e CAPACITA'")},
    .rows = {{resistanceRC, capacitanceRC, timeRC},
             {timeRC, resistanceRC, capacitanceRC},
             {timeRC, capacitanceRC, resistanceRC}},
    .elementLabel = "lblc",
    .elementMark = QStringLiteral("C"),
    .elementDecimals = 4,
    .explanation = QStringLiteral("LA COSTANTE DI TEMPO RAPPRESENTA IL TEMPO IMPIEGATO DA UN CONDENSATORE A "
                                  "CARICARSI AL 63 %  ATTRAVERSO UNA RESISTENZA"),
    .coil = false,
    .solve = &rcTimeConstant};

const TimeConstantTexts rlTexts{
    .caption = QStringLiteral("Calcolo costante di tempo in un circuito con  Resistenza e Induttanza"),
    .width = 9060,
    .height = 6225,
    .options = {QStringLiteral("RESISTENZA e INDUTTANZA"), QStringLiteral("TEMPO e RESISTENZA"),
                QStringLiteral("TEMPO e INDUTTANZA")},
    .rows = {{resistanceRL, inductanceRL, timeRL},
             {timeRL, resistanceRL, inductanceRL},
             {timeRL, inductanceRL, resistanceRL}},
    .elementLabel = "lbll",
    .elementMark = QStringLiteral("L"),
    .elementDecimals = 6,
    .explanation = QStringLiteral("LA COSTANTE DI TEMPO RAPPRESENTA IL TEMPO IMPIEGATO DALLA CORRENTE A "
                                  "RAGGIUNGERE IL 63 %  DEL VALORE MASSIMO"),
    .coil = true,
    .solve = &rlTimeConstant};
} // namespace

TimeConstantWindow::TimeConstantWindow(const TimeConstantTexts &texts) : tx(texts) {
    design(tx.caption, tx.width, tx.height);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("dati conosciuti"),
                             {240, 240, 3720, 1500}, Looks::prompt);
    for (int i = 0; i < 3; ++i)
        Option1.add(Frame1, i, tx.options[i], {240, 330 + i * 360, 3360, 315}, Looks::prompt);

    // Three rows: caption, field (the result label in the last row), unit.
    // The middle column holds a result of twenty characters (an inductance of
    // 100 H with its six decimals, a time constant of many hours).
    for (int row = 0; row < 3; ++row) {
        const int top = 2040 + row * 600;
        lblinput[row] = makeLabel(this, QStringLiteral("lblinput_%1").arg(row), QString(),
                                  {240, top + 60, 1380, 255}, Looks::prompt);
        lblumisura[row] = makeLabel(this, QStringLiteral("lblumisura_%1").arg(row), QString(),
                                    {3900, top + 60, 1140, 255}, Looks::prompt);
    }
    txtinput1 = makeField(this, QStringLiteral("txtinput1"), {1680, 2040, 2160, 375}, Looks::field);
    txtinput2 = makeField(this, QStringLiteral("txtinput2"), {1680, 2640, 2160, 375}, Looks::field);
    makeLabel(this, QStringLiteral("lblinput_3"), QStringLiteral("?"), {1680, 3300, 2160, 255},
              Looks::result);

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 3960, 1815, 495}, Looks::prompt);
    makeExitButton(this, QStringLiteral("cmdesci"), {2160, 3960, 1500, 495}, QStringLiteral("ESCI"),
                   Looks::prompt);

    // The drawing stands close to the option frame, leaving the room at its
    // right to the value beside the element.
    const QPoint plus(4440, 720);
    auto *drawing = new Schematic(this);
    drawSeriesCircuit(drawing, plus, tx.coil);
    makeLabel(this, QStringLiteral("lblr"), QStringLiteral("R"), resistorLabelAt(plus),
              withAlign(Looks::result, Qt::AlignHCenter | Qt::AlignTop));
    makeLabel(this, QString::fromUtf8(tx.elementLabel), tx.elementMark, elementLabelAt(plus, tx.width),
              Looks::result);

    makeLabel(this, QStringLiteral("Label1"), tx.explanation, {240, 4800, tx.width - 480, 615}, Looks::title);
    makeCallSign(this, QStringLiteral("Label4"), {tx.width - 1440, tx.height - 420, 1200, 255},
                 Looks::rightResult);

    // The value found shows in the result row and on its part of the drawing;
    // the other parts show the values typed. A time is a reading, a part's
    // value a size. Choosing another pair puts back the question mark and
    // the parts' names.
    const Figure time = figure::reading(4), resistance = figure::size(4),
                 element = figure::size(tx.elementDecimals).part().noQ(NoQ::Lone), typed = figure::typed();
    const ResultRow resultRows[] = {
        {"lblinput_3", "%1", {time}, "time", Cleared::Restored},
        {"lblinput_3", "%1", {element}, "element", Cleared::Restored},
        {"lblinput_3", "%1", {resistance}, "resistance", Cleared::Restored},
        {"lblr", "%1", {typed}, "typed resistance", Cleared::Restored},
        {"lblr", "%1", {resistance}, "found resistance", Cleared::Restored},
        {tx.elementLabel, "%1", {typed}, "typed element", Cleared::Restored},
        {tx.elementLabel, "%1", {element}, "found element", Cleared::Restored},
    };
    declareResults(resultRows);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void TimeConstantWindow::Option1_Click(int index) {
    results().clear();
    for (int row = 0; row < 3; ++row) {
        lblinput[row]->setText(tx.rows[index][row].caption);
        lblumisura[row]->setText(tx.rows[index][row].unit);
    }
}

void TimeConstantWindow::cmdcalcola_Click() {
    const double a = parseLeadingNumber(txtinput1->text());
    const double b = parseLeadingNumber(txtinput2->text());
    const int option = Option1.chosen();
    if (option < 0) return; // no known pair chosen yet, no prompts shown
    const auto sought = static_cast<TimeConstantSought>(option);
    const TimeConstantResult r = tx.solve(sought, a, b);
    if (r.verdict == Verdict::MissingData) {
        refuse(txtinput1, Messages::missingData);
        return;
    }
    if (r.verdict != Verdict::Computed) return;

    // The drawing shows the values typed, and the one found on its own part.
    ResultLines &lines = results();
    switch (sought) {
    case TimeConstantSought::Time:
        lines.write("time", r.value);
        lines.write("typed resistance", a);
        lines.write("typed element", b);
        break;
    case TimeConstantSought::Element:
        lines.write("element", r.value);
        lines.write("typed resistance", b);
        lines.write("found element", r.value);
        break;
    case TimeConstantSought::Resistance:
        lines.write("resistance", r.value);
        lines.write("found resistance", r.value);
        lines.write("typed element", b);
        break;
    }
}

frmcostantetemporc::frmcostantetemporc(State &) : TimeConstantWindow(rcTexts) {}

frmcostantetemporl::frmcostantetemporl(State &) : TimeConstantWindow(rlTexts) {}

// ---------------------------------------------------------------------------
// Charging voltage

frmesempiocostempo::frmesempiocostempo(State &) {
    design(QStringLiteral("TENSIONE AI CAPI DI UN CONDENSATORE ISTANTE PER ISTANTE"), 8730, 6240);

    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("SI DETERMINA LA DIFFERENZA DI POTENZIALE RAGGIUNTA DA UN CONDENSATORE IN FUNZIONE "
                       "DELLA CAPACITA', DELLA  RESISTENZA E DEL TEMPO"),
        {240, 120, 8250, 495}, Looks::title);

    makeLabel(this, QStringLiteral("lblcap_0"), QStringLiteral("CAPACITA' IN microF"), {240, 900, 2295, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("lblohm_1"), QStringLiteral("RESISTENZA IN OHM"), {240, 1500, 2295, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("lbltempo"), QStringLiteral("TEMPO in microsecondi"),
              {4440, 900, 2535, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblE"), QStringLiteral("TENS. ALIM. in Volt"), {4440, 1500, 2535, 255},
              Looks::prompt);
    // Created in the tab order: capacitance, resistance, time, supply.
    txtcapacita = makeField(this, QStringLiteral("txtcapacita"), {2640, 840, 1455, 375}, Looks::field);
    txtohm = makeField(this, QStringLiteral("txtohm"), {2640, 1440, 1455, 375}, Looks::field);
    txtsecondi = makeField(this, QStringLiteral("txtsecondi"), {7020, 840, 1455, 375}, Looks::field);
    txttensalim = makeField(this, QStringLiteral("txttensalim"), {7020, 1440, 1455, 375}, Looks::field);

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 2160, 1815, 495}, Looks::prompt);
    makeExitButton(this, QStringLiteral("cmdesci"), {2280, 2160, 1815, 495}, QStringLiteral("ESCI"),
                   Looks::prompt);
    makeLabel(this, QStringLiteral("lbloutput"), QString(), {240, 2880, 8250, 375}, Looks::result);

    const QPoint plus(3240, 3480);
    auto *drawing = new Schematic(this);
    drawSeriesCircuit(drawing, plus, false);
    makeLabel(this, QStringLiteral("lblalim"), QStringLiteral("tens. alim."),
              {plus.x() - 1800, plus.y() + 180, 1680, 255}, Looks::rightResult);
    makeLabel(this, QStringLiteral("lblr"), QStringLiteral("R"), resistorLabelAt(plus),
              withAlign(Looks::result, Qt::AlignHCenter | Qt::AlignTop));
    makeLabel(this, QStringLiteral("lblc"), QStringLiteral("C"), elementLabelAt(plus, 8730), Looks::result);

    makeCallSign(this, QStringLiteral("Label4"), {7290, 5820, 1200, 255}, Looks::rightResult);

    // The drawing shows the values typed, in decimals like the voltage above
    // it; nothing clears the lines but the next computation.
    static constexpr ResultRow resultRows[] = {
        {"lbloutput", "LA TENSIONE AI CAPI DEL CONDENSATORE E'  %1  VOLT", {figure::reading(4)}},
        {"lblr", "%1", {figure::typed()}, nullptr, Cleared::Restored},
        {"lblc", "%1", {figure::typed()}, nullptr, Cleared::Restored},
        {"lblalim", "%1", {figure::typed()}, nullptr, Cleared::Restored},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmesempiocostempo::cmdcalcola_Click() {
    const double c = parseLeadingNumber(txtcapacita->text());
    const double r = parseLeadingNumber(txtohm->text());
    const double t = parseLeadingNumber(txtsecondi->text());
    const double e = parseLeadingNumber(txttensalim->text());
    const ChargingVoltage v = chargingVoltage(c, r, t, e);
    if (v.verdict == Verdict::MissingData) {
        refuse(txtcapacita, Messages::missingData);
        return;
    }
    if (v.verdict != Verdict::Computed) return;
    ResultLines &lines = results();
    lines.write("lbloutput", v.volts);
    lines.write("lblr", r);
    lines.write("lblc", c);
    lines.write("lblalim", e);
}

void registerTimeConstantWindows(FormRegistry &registry) {
    registry.add<frmcostantetemporc>();
    registry.add<frmcostantetemporl>();
    registry.add<frmesempiocostempo>();
}
