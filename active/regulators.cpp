#include "active/regulators.h"

#include "active/calc/regulators.h"
#include "common/calc/numbers.h"
#include "common/doorbutton.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

namespace {
// A value that stands left of its resistor ends against it.
const Look drawnLeft = withAlign(Looks::drawn, Qt::AlignRight | Qt::AlignVCenter);
const QString notSuitable = QStringLiteral("DATO NON CONGRUO");
// A voltage worked from a typed one shows every significant digit it has.
constexpr Figure everyDigit = figure::reading(0).exact();

// Where the capacitor values stand: beside the plates of the input
// decoupling capacitor, below those of the output one, and between the
// adjust pin's electrolytic and the next lead; R1's value beside R1.
constexpr TwipRect capacitorValueRight{4455, 3780, 615, 255};
constexpr TwipRect outputCapValue{7320, 4380, 615, 255};
constexpr TwipRect adjustCapValue{6240, 4860, 900, 255};
constexpr TwipRect r1Value{8280, 3360, 900, 255};

// The input's reservoir, an electrolytic with its + on the rail, and the
// decoupling capacitor beside the regulator, each from the input rail down
// to the ground rail, whose leads they join; each capacitor from `top` 600
// down.
void inputCapacitors(Schematic *d, int reservoirX, int decouplingX, int rail, int ground, int top) {
    for (int x : {reservoirX, decouplingX})
        d->dot({x, rail}).line(x, rail, x, top).line(x, top + 600, x, ground).dot({x, ground});
    d->electrolytic({reservoirX, top}, {reservoirX, top + 600});
    d->capacitor({decouplingX, top}, {decouplingX, top + 600});
}

// A value's place beside a drawing made `down` twips lower.
TwipRect lowered(TwipRect r, int down) {
    r.top += down;
    return r;
}

// The regulator's body with its three pins, the input reservoir and
// decoupling capacitors on the left and the output ones on the right,
// between the input and output terminals and above the ground rail; the
// heights are the 78xx windows', and a drawing made `down` twips lower adds
// that to each.
struct RegulatorDrawing {
    Schematic *d;
    static constexpr int rail = 2760, ground = 5160, boxLeft = 4800, boxWidth = 1440, boxTop = 2400;
    static constexpr int common = boxLeft + boxWidth / 2; // the common or adjust pin
    // The columns of the output side, far enough apart that each capacitor's
    // value stands between its own lead and the next one.
    static constexpr int outputCap = 7200, r1 = 8160, reservoir = 9240, output = 9840;
    static constexpr int adjustCap = 6120;
};

RegulatorDrawing drawRegulator(Form *w, const QString &inputCapacitor, const QString &outputCapacitor,
                               const QString &inputName, const QString &outputName, const QString &pin,
                               int down = 0) {
    using R = RegulatorDrawing;
    const int rail = R::rail + down, ground = R::ground + down, boxTop = R::boxTop + down;
    auto *d = new Schematic(w);
    d->pen(Colours::black, 2).rect(R::boxLeft, boxTop, R::boxWidth, 900);
    d->part(Circuit::Kind::Regulator, QStringLiteral("regulator"),
            {{QStringLiteral("input"), {R::boxLeft, rail}},
             {QStringLiteral("output"), {R::boxLeft + R::boxWidth, rail}},
             {QStringLiteral("common or adjust"), {R::common, boxTop + 900}}});
    d->pen(Colours::black);
    d->terminal({2880, rail}).line(2925, rail, R::boxLeft, rail);
    d->line(R::boxLeft + R::boxWidth, rail, R::output - 45, rail).terminal({R::output, rail});
    d->line(3000, ground, R::reservoir, ground).ground({3000, ground});
    inputCapacitors(d, 3480, 4200, rail, ground, 3600 + down);
    // The output decoupling capacitor stands a little higher than the
    // reservoir, so that the lead from R1 to the common pin hops over its
    // ground lead well clear of the lower plate.
    d->dot({R::outputCap, rail});
    d->line(R::outputCap, rail, R::outputCap, 3480 + down)
        .capacitor({R::outputCap, 3480 + down}, {R::outputCap, 3960 + down})
        .line(R::outputCap, 3960 + down, R::outputCap, ground);
    d->dot({R::outputCap, ground});
    d->dot({R::reservoir, rail});
    d->line(R::reservoir, rail, R::reservoir, 3600 + down)
        .electrolytic({R::reservoir, 3600 + down}, {R::reservoir, 4200 + down})
        .line(R::reservoir, 4200 + down, R::reservoir, ground);
    d->line(R::common, boxTop + 900, R::common, 4080 + down);

    makeLabel(w, QStringLiteral("Label3"), QStringLiteral("E"), {R::boxLeft + 60, boxTop + 60, 255, 255},
              Looks::prompt);
    makeLabel(w, QStringLiteral("Label4"), pin, {R::common - 120, boxTop + 600, 255, 255}, Looks::prompt);
    makeLabel(w, QStringLiteral("Label5"), QStringLiteral("U"),
              {R::boxLeft + R::boxWidth - 300, boxTop + 60, 255, 255}, Looks::prompt);
    makeLabel(w, inputName, inputCapacitor, {2400, 4440 + down, 1155, 255}, Looks::note);
    makeLabel(w, outputName, outputCapacitor, {R::reservoir + 120, 4440 + down, 1095, 255}, Looks::note);
    return {d};
}

// The electrolytic from the common or adjust pin to ground, its + on the
// pin, which stands above ground in a positive regulator.
void adjustCapacitor(Schematic *d, int down = 0) {
    using R = RegulatorDrawing;
    d->dot({R::adjustCap, 4080 + down}).line(R::adjustCap, 4080 + down, R::adjustCap, 4320 + down);
    d->electrolytic({R::adjustCap, 4320 + down}, {R::adjustCap, 4800 + down});
    d->line(R::adjustCap, 4800 + down, R::adjustCap, R::ground + down).dot({R::adjustCap, R::ground + down});
    d->dot({R::common, R::ground + down});
}
} // namespace

// ---------------------------------------------------------------------------
// 78xx raised above its nominal voltage

RaisedRegulatorWindow::RaisedRegulatorWindow(State &state, bool lowCurrent)
    : st(state), m_lowCurrent(lowCurrent) {
    design(QStringLiteral("INTEGRATI STABILIZZATORI DELLA SERIE 78xx"), 10320, lowCurrent ? 7680 : 6960);

    makeLabel(
        this, QStringLiteral("Label2"),
        QStringLiteral("ANCHE SE GLI INTEGRATI STABILIZZATORI DELLA SERIE 78xx SONO PREDISPOSTI PER FORNIRE "
                       "IN USCITA VALORI STANDARD DI TENSIONE E' POSSIBILE OTTENERE VALORI  MAGGIORI DI "
                       "QUELLI PREFISSATI"),
        {240, 120, 9600, 735}, Looks::title);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("SIGLA "), {240, 960, 1935, 2415},
                             Looks::prompt);
    for (int i = 0; i < int(std::size(fixedRegulators)); ++i)
        Option1.add(Frame1, i, QString::number(fixedRegulators[i].type), {240, 300 + i * 340, 1455, 300},
                    Looks::prompt);

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("TENSIONE DESIDERATA IN USCITA :"),
              {2640, 1020, 3255, 255}, Looks::prompt);
    txtvu = makeField(this, QStringLiteral("txtvu"), {5955, 960, 1095, 375}, Looks::plainField);
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {7440, 960, 2400, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {7440, 1560, 2400, 495}, QStringLiteral("E S C I"),
                   Looks::button);

    // R1 from the output to the common terminal, R2 (with its 10 uF) from
    // there to ground.
    using R = RegulatorDrawing;
    auto *d = drawRegulator(this, QStringLiteral("2.000 uF"), QStringLiteral("200 uF"),
                            QStringLiteral("Label8"), QStringLiteral("Label9"), QStringLiteral("M"))
                  .d;
    d->dot({R::r1, R::rail});
    d->line(R::r1, R::rail, R::r1, 3120)
        .resistor({R::r1, 3120}, {R::r1, 3840})
        .line(R::r1, 3840, R::r1, 4080);
    d->hoppingLead(R::common, R::r1, 4080, {R::outputCap});
    d->dot({R::common, 4080});
    d->resistor({R::common, 4080}, {R::common, 4800}).line(R::common, 4800, R::common, R::ground);
    adjustCapacitor(d);

    lbl78xx = makeLabel(this, QStringLiteral("lbl78xx"), QStringLiteral("78xx"),
                        {R::boxLeft + 240, R::boxTop + 300, R::boxWidth - 480, 255},
                        withAlign(Looks::title, Qt::AlignCenter));
    makeLabel(this, QStringLiteral("Label10"), QStringLiteral("100 nF"), capacitorValueRight, Looks::note);
    makeLabel(this, QStringLiteral("Label11"), QStringLiteral("100 nF"), outputCapValue, Looks::note);
    // Shown with the first values.
    makeLabel(this, QStringLiteral("Label7"), QStringLiteral("10 microF"), adjustCapValue, Looks::note)
        ->hide();
    makeLabel(this, QStringLiteral("lblr1"), QStringLiteral("R1"), r1Value, Looks::drawn);
    makeLabel(this, QStringLiteral("lblr2"), QStringLiteral("R2"), {4320, 4320, 1020, 255}, drawnLeft);
    makeLabel(this, QStringLiteral("lblvin"), QStringLiteral("V. In"), {2640, 2160, 2055, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lblvout"), QStringLiteral("V. Out"), {7800, 2160, 2295, 255},
              Looks::drawn);

    makeLabel(this, QStringLiteral("Label12"),
              QStringLiteral(
                  "IN PRATICA CONVIENE EVITARE VARIAZIONI ECCESSIVAMENTE AMPIE RIMANENDO NELL'AMBITO DI "
                  "UNA TENSIONE STANDARD E L'ALTRA. INOLTRE IL VALORE DI R2 NON DOVREBBE SUPERARE QUELLO "
                  "DI R1"),
              {240, 5520, 9600, 735}, Looks::prompt);
    if (lowCurrent)
        makeLabel(this, QStringLiteral("Label13"),
                  QStringLiteral(
                      "SONO STATE USATE FORMULE  DIVERSE, CHE PREVEDONO MINORE CORRENTE SUL TERMINALE M, "
                      "RISPETTO A QUELLE PROPOSTE NELLA MASCHERA PRECEDENTE  E PERTANTO ANCHE I VALORI "
                      "OTTENUTI RISULTANO DIVERSI"),
                  {240, 6300, 9600, 735}, Looks::warning);
    makeCallSign(this, QStringLiteral("Label6"), {240, lowCurrent ? 7200 : 6480, 1095, 255}, Looks::title);

    // R1 whole and grouped; R2 goes on as the plain digits of its whole ohms.
    // Choosing a regulator names the resistors again and keeps the voltages.
    static constexpr ResultRow resultRows[] = {
        {"lblr1", "%1 Ohm", {figure::size(0)}, nullptr, Cleared::Restored},
        {"lblr2", "%1 Ohm", {figure::size(0).plain()}, nullptr, Cleared::Restored},
        {"lblr1", "R1", {}, "nomeR1", Cleared::Restored},
        {"lblr2", "R2", {}, "nomeR2", Cleared::Restored},
        {"lblvout", "%1 Volt Out", {figure::typed()}, nullptr, Cleared::Restored},
        {"lblvin", "%1 Volt Input", {everyDigit}, nullptr, Cleared::Restored},
        {"Label7", "10 microF", {}, nullptr, Cleared::Hidden},
    };
    declareResults(resultRows);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void RaisedRegulatorWindow::Option1_Click(int index) {
    results().write("nomeR1");
    results().write("nomeR2");
    txtvu->clear();
    lbl78xx->setText(QString::number(fixedRegulators[index].type));
    st.vreg = fixedRegulators[index].nominalVolts;
}

void RaisedRegulatorWindow::cmdcalcola_Click() {
    const double vout = parseLeadingNumber(txtvu->text());
    const RaisedRegulator r = raisedRegulator(st.vreg, vout, m_lowCurrent);
    if (r.verdict != Verdict::Computed) return refuse(txtvu, notSuitable);
    ResultLines &lines = results();
    lines.write("lblr1", r.r1);
    lines.write("lblr2", r.r2);
    lines.write("lblvout", vout);
    lines.write("lblvin", r.inputVolts);
    lines.write("Label7");
}

// ---------------------------------------------------------------------------
// LM317 for one voltage and for a range

namespace {
const QString lm317Limits = QStringLiteral("MASSIMA DIFFERENZA DI TENSIONE TRA ENTRATA/USCITA : 40 Volt "
                                           "MINIMA TENSIONE STABILIZZABILE IN USCITA : 1,25 "
                                           "Volt          MASSIMA CORRENTE PRELEVABILE IN USCITA  : 1,3 Amp  "
                                           "           MASSIMA POTENZA DISSIPABILE CON "
                                           "RADIATORE : 15 Watt ");

// The lines of both LM317 windows; R2 and the trimmer are whole ohms rounded
// down, and may be none at all.
constexpr ResultRow lm317Rows[] = {
    {"lblr1", "220 Ohm", {}, nullptr, Cleared::Restored},
    {"lblr2", "%1 Ohm", {figure::reading(0).plain()}, nullptr, Cleared::Restored},
    {"lblvin", "%1 Volt Input", {everyDigit}, nullptr, Cleared::Restored},
    {"lblvmax",
     "LA TENSIONE OTTIMALE IN ENTRATA E' %1 VOLT   -  LA MASSIMA APPLICABILE E' %2 VOLT",
     {everyDigit, everyDigit},
     nullptr,
     Cleared::Hidden},
};

// How much lower the LM317's drawing stands than the 78xx's: the
// protection diode across the regulator runs above the body, with room
// between its symbol and the body's top edge, and below the line of the
// input-voltage advice.
constexpr int lm317Down = 240;

// The adjustable regulator between its capacitors, R1 from the output to
// the adjust pin, and below it R2 to ground (in series with a trimmer when
// the window has one); protection diodes across the regulator and R1.
void layOutLm317(Form *w, int notesTop, bool withTrimmer) {
    using R = RegulatorDrawing;
    constexpr int down = lm317Down, rail = R::rail + down, ground = R::ground + down,
                  boxTop = R::boxTop + down;
    makeLabel(w, QStringLiteral("Label2"), lm317Limits, {240, 120, 9600, 735}, Looks::prompt);
    // Across the whole window: both voltages carry the decimals typed.
    makeLabel(w, QStringLiteral("lblvmax"), QString(), {240, 1920, 9960, 255}, Looks::warning)->hide();
    auto *d = drawRegulator(w, QStringLiteral("2.200 microF"), QStringLiteral("220 microF"),
                            QStringLiteral("Label8"), QStringLiteral("Label11"), QStringLiteral("R"), down)
                  .d;
    d->text(R::boxLeft + 360, boxTop + 300, QStringLiteral("LM 317"), 9.75, true);
    // Diode from output back to input, above the body and clear of it: its
    // triangle and bar reach 140 either side of its leads.
    constexpr int over = boxTop - 240;
    d->line(R::boxLeft - 240, rail, R::boxLeft - 240, over)
        .line(R::boxLeft - 240, over, R::boxLeft + 360, over);
    d->diode({R::boxLeft + R::boxWidth - 360, over}, {R::boxLeft + 360, over});
    d->line(R::boxLeft + R::boxWidth - 360, over, R::boxLeft + R::boxWidth + 240, over)
        .line(R::boxLeft + R::boxWidth + 240, over, R::boxLeft + R::boxWidth + 240, rail);
    d->dot({R::boxLeft - 240, rail});
    d->dot({R::boxLeft + R::boxWidth + 240, rail});
    // R1 from the output node down to the adjust node, its diode beside it.
    constexpr int diode = R::r1 - 480, adjust = 4080 + down;
    d->dot({R::r1, rail});
    d->line(R::r1, rail, R::r1, 3120 + down)
        .resistor({R::r1, 3120 + down}, {R::r1, 3840 + down})
        .line(R::r1, 3840 + down, R::r1, adjust);
    d->hoppingLead(R::common, R::r1, adjust, {R::outputCap});
    d->line(R::r1, 3000 + down, diode, 3000 + down)
        .diode({diode, 3960 + down}, {diode, 3000 + down})
        .line(diode, 3960 + down, R::r1, 3960 + down);
    d->dot({R::r1, 3000 + down});
    d->dot({R::r1, 3960 + down});
    d->dot({R::common, adjust});
    if (withTrimmer) {
        // The trimmer's arrow crosses its own zig-zag only, clear of the values beside it.
        d->resistor({R::common, adjust}, {R::common, 4560 + down})
            .resistor({R::common, 4620 + down}, {R::common, 5040 + down});
        d->line(R::common, 4560 + down, R::common, 4620 + down)
            .line(R::common, 5040 + down, R::common, ground);
        Schematic::Sketch arrow(*d);
        d->line(R::common - 210, 5010 + down, R::common + 210, 4590 + down)
            .polyline({QPoint(R::common + 90, 4590 + down), QPoint(R::common + 210, 4590 + down),
                       QPoint(R::common + 210, 4710 + down)});
    } else {
        d->resistor({R::common, adjust}, {R::common, 4800 + down})
            .line(R::common, 4800 + down, R::common, ground);
    }
    adjustCapacitor(d, down);

    makeLabel(w, QStringLiteral("Label7"), QStringLiteral("220 microF"), lowered(adjustCapValue, down),
              Looks::note);
    makeLabel(w, QStringLiteral("Label9"), QStringLiteral("100 nF"), lowered(capacitorValueRight, down),
              Looks::note);
    makeLabel(w, QStringLiteral("Label10"), QStringLiteral("100 nF"), lowered(outputCapValue, down),
              Looks::note);
    makeLabel(w, QStringLiteral("lblr1"), QStringLiteral("R1"), lowered(r1Value, down), Looks::drawn);
    makeLabel(w, QStringLiteral("lblr2"), QStringLiteral("R2"), {4320, 4200 + down, 1020, 255}, drawnLeft);
    makeLabel(w, QStringLiteral("lblvin"), QStringLiteral("V. In"), {2640, 2460 + down, 2055, 255},
              Looks::drawn);
    makeLabel(w, QStringLiteral("lblvout"), QStringLiteral("V. Out"), {7560, 2460 + down, 2295, 255},
              Looks::drawn);

    makeLabel(w, QStringLiteral("Label12"),
              QStringLiteral(
                  "UTILIZZANDO L' INTEGRATO LM 337,    -  PER  TENSIONI NEGATIVE -  SI DOVRA'  INVERTIRE "
                  "LA POLARITA'  DEI DIODI E DEGLI ELETTROLITICI"),
              {240, notesTop, 9600, 495}, Looks::prompt);
}
} // namespace

frmlm317::frmlm317(State &) {
    design(QStringLiteral("INTEGRATI PER TENSIONI VARIABILI DELLA SERIE LM 317   LM 337"), 10320,
           6600 + lm317Down);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("TENSIONE DESIDERATA IN USCITA :"),
              {240, 1080, 3255, 255}, Looks::prompt);
    txtvu = makeField(this, QStringLiteral("txtvu"), {3600, 1020, 1095, 375}, Looks::plainField);
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {5040, 960, 2295, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {7560, 960, 2295, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    layOutLm317(this, 5520 + lm317Down, false);
    makeCallSign(this, QStringLiteral("Label6"), {240, 6180 + lm317Down, 1095, 255}, Looks::title);

    std::vector<ResultRow> resultRows(std::begin(lm317Rows), std::end(lm317Rows));
    resultRows.push_back({"lblvout", "%1 Volt Out", {figure::typed()}, nullptr, Cleared::Restored});
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmlm317::cmdcalcola_Click() {
    const double v = parseLeadingNumber(txtvu->text());
    const AdjustableRegulator r = lm317(v);
    if (r.verdict != Verdict::Computed) return refuse(txtvu, notSuitable);
    ResultLines &lines = results();
    lines.write("lblr1");
    lines.write("lblr2", r.r2);
    lines.write("lblvout", v);
    lines.write("lblvin", r.optimalInput);
    lines.write("lblvmax", {r.optimalInput, r.largestInput});
}

frmlm317variab::frmlm317variab(State &) {
    design(QStringLiteral("LM 317   LM 337 STABILIZZATO TENSIONE VARIABILE"), 10320, 6960 + lm317Down);
    static constexpr InputRow rows[] = {
        {"txtvumax", "Label1", "MASSIMA TENSIONE IN USCITA :", "da 1.25 a 100 volt"},
        {"txtvumin", "Label13", "MINIMA TENSIONE IN USCITA", "maggiore di 1.25 volt"},
    };
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 3015,
                                          .fieldLeft = 3360,
                                          .fieldWidth = 1095,
                                          .top = 960,
                                          .pitch = 480,
                                          .fieldLook = Looks::plainField});
    txtvumax = made.field("txtvumax");
    txtvumin = made.field("txtvumin");
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {5040, 960, 2295, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {7560, 960, 2295, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    layOutLm317(this, 5520 + lm317Down, true);
    makeLabel(this, QStringLiteral("lbltrimmer"), QStringLiteral("TRIMMER"),
              {4260, 4680 + lm317Down, 990, 255}, drawnLeft);
    makeLabel(this, QStringLiteral("Label14"),
              QStringLiteral("E' POSSIBILE OTTENERE UNA TENSIONE STABILIZZATA IN UN INTERVALLO DI VALORI"),
              {240, 6060 + lm317Down, 9600, 255}, Looks::prompt);
    makeCallSign(this, QStringLiteral("Label6"), {240, 6540 + lm317Down, 1095, 255}, Looks::title);

    std::vector<ResultRow> resultRows(std::begin(lm317Rows), std::end(lm317Rows));
    resultRows.push_back(
        {"lblvout", "%1/%2 Volt Out", {figure::typed(), figure::typed()}, nullptr, Cleared::Restored});
    resultRows.push_back({"lbltrimmer", "%1 Ohm", {figure::reading(0).plain()}, nullptr, Cleared::Restored});
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmlm317variab::cmdcalcola_Click() {
    const double vmax = parseLeadingNumber(txtvumax->text());
    const double vmin = parseLeadingNumber(txtvumin->text());
    const AdjustableRegulator r = lm317Range(vmin, vmax);
    // A maximum in its range makes the minimum the value to mend.
    if (r.verdict == Verdict::TooSmall || r.verdict == Verdict::Inverted)
        return refuse(txtvumin, notSuitable);
    if (r.verdict != Verdict::Computed) return refuse(txtvumax, notSuitable);
    ResultLines &lines = results();
    lines.write("lblr1");
    lines.write("lblr2", r.r2);
    lines.write("lbltrimmer", r.trimmer);
    lines.write("lblvout", {vmin, vmax});
    lines.write("lblvin", r.optimalInput);
    lines.write("lblvmax", {r.optimalInput, r.largestInput});
}

// ---------------------------------------------------------------------------
// LM317 as a constant-current source

frmlm317correntecost::frmlm317correntecost(State &) {
    design(QStringLiteral(" LM 317  COME GENERATORE DI CORRENTE COSTANTE"), 9360, 5520);
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("CORRENTE STABILIZZATA CHE SI DESIDERA PRELEVARE       in  mA :"),
              {240, 300, 6255, 255}, Looks::prompt);
    txtcorrente = makeField(this, QStringLiteral("txtcorrente"), {6480, 240, 1095, 375}, Looks::plainField);
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {7800, 240, 1335, 495}, Looks::button);
    // The door alone, drawn at the size it has beside a caption.
    giveDoorPicture(
        makeExitButton(this, QStringLiteral("cmdesci"), {7800, 840, 1335, 495}, {}, Looks::button));
    makeLabel(this, QStringLiteral("lblrisultato"), QString(), {240, 1560, 8655, 495}, Looks::warning);

    // Input with its capacitors, the regulator, R1 from its output to the
    // adjust pin, and the load from there to ground.
    auto *d = new Schematic(this);
    constexpr int rail = 2880, ground = 4920, boxLeft = 3360, boxTop = 2520;
    d->pen(Colours::black, 2).rect(boxLeft, boxTop, 1440, 900);
    d->part(Circuit::Kind::Regulator, QStringLiteral("LM 317"),
            {{QStringLiteral("input"), {boxLeft, rail}},
             {QStringLiteral("output"), {boxLeft + 1440, rail}},
             {QStringLiteral("adjust"), {boxLeft + 720, boxTop + 900}}});
    d->pen(Colours::black).terminal({960, rail}).line(1005, rail, boxLeft, rail);
    d->line(1440, ground, 7440, ground).ground({1440, ground});
    inputCapacitors(d, 1680, 2640, rail, ground, 3600);
    d->line(boxLeft + 1440, rail, 5400, rail)
        .resistor({5400, rail}, {6360, rail})
        .line(6360, rail, 6840, rail);
    d->dot({6840, rail});
    d->line(6840, rail, 6840, 3720)
        .line(6840, 3720, boxLeft + 720, 3720)
        .line(boxLeft + 720, boxTop + 900, boxLeft + 720, 3720);
    d->line(6840, rail, 7440, rail).line(7440, rail, 7440, 3360).rect(7200, 3360, 480, 960);
    d->part(Circuit::Kind::Resistor, QStringLiteral("carico"),
            {{QStringLiteral("a"), {7440, 3360}}, {QStringLiteral("b"), {7440, 4320}}});
    d->line(7440, 4320, 7440, ground);

    makeLabel(this, QStringLiteral("Label11"), QStringLiteral("LM 317"),
              {boxLeft + 240, boxTop + 300, 975, 255}, Looks::title);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("E"), {boxLeft + 60, boxTop + 60, 255, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("R"), {boxLeft + 600, boxTop + 600, 255, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("U"), {boxLeft + 1140, boxTop + 60, 255, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label8"), QStringLiteral("2.200 microF"), {600, 4380, 1095, 255},
              Looks::note);
    makeLabel(this, QStringLiteral("Label9"), QStringLiteral("100 nF"), {2760, 4380, 615, 255}, Looks::note);
    makeLabel(this, QStringLiteral("Label10"), QStringLiteral("carico"), {7800, 3720, 855, 255},
              Looks::prompt);
    // Wide enough for the megohms of a source of a few microamperes.
    makeLabel(this, QStringLiteral("lblr1"), QStringLiteral("R1"), {5280, 2400, 1695, 255}, Looks::drawn);
    makeCallSign(this, QStringLiteral("Label6"), {240, 5160, 1095, 255}, Looks::title);

    // The resistor to one decimal, on the drawing and in the sentence.
    static constexpr ResultRow resultRows[] = {
        {"lblr1", "%1 Ohm", {figure::size(1)}, nullptr, Cleared::Restored},
        {"lblrisultato",
         "PER OTTENERE %1 mA LA RESISTENZA DEVE ESSERE  %2 OHM",
         {figure::typed(), figure::size(1)}},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmlm317correntecost::cmdcalcola_Click() {
    const double ma = parseLeadingNumber(txtcorrente->text());
    const CurrentSource r = lm317CurrentSource(ma);
    if (r.verdict != Verdict::Computed) return refuse(txtcorrente, notSuitable);
    results().write("lblr1", r.ohms);
    results().write("lblrisultato", {ma, r.ohms});
}

void registerRegulatorWindows(FormRegistry &registry) {
    registry.add<frm78xx>();
    registry.add<frm78xxbis>();
    registry.add<frmlm317>();
    registry.add<frmlm317variab>();
    registry.add<frmlm317correntecost>();
}
