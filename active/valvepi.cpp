/*
 * Two windows, one computing a valve's anode impedance and one designing a pi low-pass network
 * that matches it to a load. They open each other modelessly, each first moving itself by 180
 * twips. Each constructor lays out its fields, declares its result rows in a table keyed by label
 * or row name, and wires its buttons. A click handler reads the typed numbers, calls a
 * calculation, refuses the input with a message on failure, and otherwise writes the figures by
 * key. The anode window's class choice is kept in the shared State as `st.k`, which its
 * calculation reads.
 */
#include "active/valvepi.h"

#include "active/calc/valvepi.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

// ---------------------------------------------------------------------------

frmimpanodica::frmimpanodica(State &state) : st(state) {
    design(QStringLiteral("CALCOLO DELL'IMPEDENZA DEL CIRCUITO ANODICO IN FUNZIONE DELLA CLASSE DI LAVORO"),
           8655, 4455);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("scelta classe di lavoro"),
                             {240, 240, 2775, 1575}, Looks::prompt);
    // The option indices 0, 1 and 2 index `anodeClassFactors` in Option1_Click, so the order of
    // these three calls fixes which factor each class uses.
    Option1.add(Frame1, 0, QStringLiteral("CLASSE \" A \""), {240, 300, 2295, 315}, Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("CLASSE \" B \""), {240, 720, 2295, 315}, Looks::prompt);
    Option1.add(Frame1, 2, QStringLiteral("CLASSE \" C \""), {240, 1140, 2295, 315}, Looks::prompt);
    static constexpr InputRow rows[] = {
        {"txtvolt", "lbltensioneanodica", "TENSIONE ANODICA in Volt"},
        {"txtamp", "lblcorrenteanodica", "CORRENTE ANODICA in milliAmp"},
    };
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 3360,
                                          .labelWidth = 3135,
                                          .fieldLeft = 6600,
                                          .fieldWidth = 1575,
                                          .top = 360,
                                          .pitch = 600});
    txtvolt = made.field("txtvolt");
    txtamp = made.field("txtamp");
    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {240, 2040, 2775, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {3360, 2040, 2175, 495}, QStringLiteral("E S C I"));
    auto *cmdchiamapigreco =
        makeButton(this, QStringLiteral("cmdchiamapigreco"),
                   QStringLiteral("CALCOLO PI GRECO COME ADATTATORE D' IMPEDENZA"), {240, 3600, 5295, 495});
    makeLabel(this, QStringLiteral("lblza"), QString(), {240, 2760, 8175, 375}, Looks::result);
    makeDecimalHint(
        this, QStringLiteral("Label1"), {3360, 1560, 5055, 375}, Looks::hint,
        QStringLiteral("USARE IL PUNTO PER SEPARARE I DECIMALI    LE FORMULE  USATE SONO SEMI EMPIRICHE"));
    makeCallSign(this, QStringLiteral("Label4"), {7200, 3720, 1215, 255});

    // Whole ohms, rounded down; below one ohm its first two digits.
    static constexpr ResultRow resultRows[] = {
        {"lblza", "L'IMPEDENZA ANODICA DELLA VALVOLA E' %1 OHM", {figure::size(0).plain()}},
    };
    // Typing in either field clears the shown impedance, so it never stands beside inputs it was
    // not computed from.
    declareResults(resultRows).clearedBy({txtvolt, txtamp});

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamapigreco, [this] { cmdchiamapigreco_Click(); });
}

void frmimpanodica::Option1_Click(int index) {
    // Changing the class also clears the result, since the impedance shown was computed with the
    // previous factor.
    results().clear();
    // The factor lands in the shared State rather than in this window, so it is what the next
    // CALCOLA reads.
    st.k = anodeClassFactors[index];
}

void frmimpanodica::cmdcalcola_Click() {
    // The result is optional: an empty value means the inputs could not give an impedance, and the
    // refusal puts the focus on the voltage field.
    const auto za =
        anodeImpedance(parseLeadingNumber(txtvolt->text()), parseLeadingNumber(txtamp->text()), st.k);
    if (!za) return refuse(txtvolt, Messages::missingData);
    results().write("lblza", *za);
}

void frmimpanodica::cmdchiamapigreco_Click() {
    // Moves this window by 180 twips on each axis before opening the other one.
    moveTwips(180, 180);
    Forms::open(QStringLiteral("frmadattimppassabasso"), Mode::Modeless);
}

// ---------------------------------------------------------------------------

frmadattimppassabasso::frmadattimppassabasso(State &) {
    design(QStringLiteral(
               "RETE PASSA BASSO A PI GRECO COME ADATTATORE D' IMPEDENZA PER STADIO D'USCITA A VALVOLA"),
           10455, 7215);

    makeLabel(
        this, QStringLiteral("Label4"),
        QStringLiteral("L'IMPEDENZA DEL CIRCUITO ANODICO E' DECINE DI VOLTE SUPERIORE A QUELLA DEL CARICO "
                       "( ANT.)"),
        {240, 120, 9975, 255}, Looks::prompt);
    static constexpr InputRow rows[] = {
        {"txtinput", "Label2", "IMPEDENZA IN ENTRATA in OHM", "Zin > Zout  e < 6000"},
        {"txtout", "Label3", " IMPEDENZA D'USCITA  in OHM", "Zin > Zout"},
        {"txtfrequenza", "Label6", "FREQUENZA DI LAVORO in MHz"},
        {"txtq", "Label5", "FATTORE DI MERITO  \" Q \" da 12 a 14"},
    };
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 3495,
                                          .fieldLeft = 3840,
                                          .fieldWidth = 1335,
                                          .top = 600,
                                          .pitch = 540});
    txtinput = made.field("txtinput");
    txtout = made.field("txtout");
    txtfrequenza = made.field("txtfrequenza");
    txtq = made.field("txtq");
    // Starting values: a 50 ohm load and a Q of 12.3.
    txtout->setText(QStringLiteral("50"));
    txtq->setText(QStringLiteral("12.3"));
    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {240, 2880, 2415, 495});
    auto *cmdchiudi =
        makeExitButton(this, QStringLiteral("cmdchiudi"), {2760, 2880, 2415, 495}, QStringLiteral("CHIUDI"));
    auto *cmdchiamaimpanodica = makeButton(this, QStringLiteral("cmdchiamaimpanodica"),
                                           QStringLiteral("CALCOLO IMPEDENZA CIRCUITO ANODICO DELLA VALVOLA"),
                                           {240, 3480, 4935, 495});
    auto *cmdchiamabobine = makeButton(this, QStringLiteral("cmdchiamabobine"),
                                       QStringLiteral("COSTRUZIONE BOBINA"), {240, 4080, 4935, 495});

    Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {240, 4800, 9975, 1575});
    makeLabel(Frame1, QStringLiteral("lblprimoc"), QString(), {240, 180, 9495, 375}, Looks::result);
    makeLabel(Frame1, QStringLiteral("lblsecondoc"), QString(), {240, 600, 9495, 375}, Looks::result);
    makeLabel(Frame1, QStringLiteral("lblbobina"), QString(), {240, 1020, 9495, 375}, Looks::result);
    // The result frame starts hidden. Its three labels are declared below with Frame1 as their
    // frame.
    Frame1->hide();
    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("PER IL FATTORE \" Q \" CONVIENE ADOTTARE PER I 28 MHz UN VALORE DI 12 CHE SALE IN "
                       "PROPORZIONE FINO A 12,5 PER I 7 MHz. SOLO PER GLI 80 METRI SARA'  = 14"),
        {240, 6480, 8655, 495}, Looks::darkNote);
    makeCallSign(this, QStringLiteral("Label7"), {9000, 6720, 1215, 255});

    // Input, C1 to ground, the coil as a row of circles, C2 to ground, output.
    auto *drawing = new Schematic(this);
    // `ground` is the y where both capacitor legs end on their ground symbols, and `y` is the
    // signal line.
    constexpr int y = 1560, xin = 5640, xc1 = 6360, xc2 = 9000, xout = 9840, ground = 3480;
    drawing->pen(Colours::black).terminal({xin, y}).line(xin + 45, y, 6840, y);
    // Five circles of radius 180, 360 apart from 7020, span 6840 to 8640 (7020 − 180 and 8460 +
    // 180). These match the coil's pins and the ends of the lines on either side.
    for (int i = 0; i < 5; ++i)
        drawing->circle(7020 + i * 360, y, 180);
    drawing->part(Circuit::Kind::Coil, QStringLiteral("L"),
                  {{QStringLiteral("a"), {6840, y}}, {QStringLiteral("b"), {8640, y}}});
    drawing->line(8640, y, xout - 45, y).terminal({xout, y});
    // Each capacitor leg drops from the signal line at its x (C1 between input and coil, C2
    // between coil and output), with the plates from 2160 to 2880.
    drawing->line(xc1, y, xc1, 2160).capacitor({xc1, 2160}, {xc1, 2880}).line(xc1, 2880, xc1, ground);
    drawing->line(xc2, y, xc2, 2160).capacitor({xc2, 2160}, {xc2, 2880}).line(xc2, 2880, xc2, ground);
    drawing->ground({xc1, ground}).ground({xc2, ground});
    // Dots mark the two joints where the capacitor legs leave the signal line.
    drawing->dot({xc1, y}).dot({xc2, y});
    makeLabel(this, QStringLiteral("lblzin"), QStringLiteral("INPUT"), {5400, 1080, 1215, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lbll"), QStringLiteral("INDUTTANZA"), {7080, 1080, 1455, 255},
              Looks::drawn);
    // A copy of the drawn look aligned to the right, shared by the OUTPUT caption and C2's value.
    Look drawnLeft = Looks::drawn;
    drawnLeft.align = Qt::AlignRight | Qt::AlignVCenter;
    makeLabel(this, QStringLiteral("lblzout"), QStringLiteral("OUTPUT"), {8760, 1080, 1575, 255}, drawnLeft);
    // The capacitors' values share the room between them: C1's beside its
    // upper plate, reading away from it, C2's beside its lower plate, ending
    // against it.
    makeLabel(this, QStringLiteral("lblc1"), QStringLiteral("C1"), {6600, 2280, 2160, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lblc2"), QStringLiteral("C2"), {6600, 2580, 2160, 255}, drawnLeft);

    // The coil in nanohenry below one microhenry as shown, in microhenry from
    // there up; C1 at two decimals and grouped, C2 the plain digits of its
    // rounded value; the impedances as typed, the input after its limit.
    static constexpr ResultRow resultRows[] = {
        {"lblbobina", "L'INDUTTANZA E' %1 nanoHENRY", {figure::size(3).plain().part()}, "nanohenry"},
        {"lblbobina", "L'INDUTTANZA E' %1  \u00b5HENRY", {figure::size(1).part()}, "microhenry"},
        {"lbll", "%1 nanoH", {figure::size(3).plain().part()}, "nanoL", Cleared::Restored},
        {"lbll", "%1\u00b5H", {figure::size(1).part()}, "microL", Cleared::Restored},
        {"lblprimoc", "IL PRIMO CONDENSATORE E' pF %1", {figure::size(2).part()}},
        {"lblsecondoc", "IL SECONDO CONDENSATORE E' pF %1", {figure::size(2).plain().part()}},
        {"lblc1", "%1 pF", {figure::size(2).part()}, nullptr, Cleared::Restored},
        {"lblc2", "%1 pF", {figure::size(2).plain().part()}, nullptr, Cleared::Restored},
        {"lblzin", "%1 OHM", {figure::typed()}, nullptr, Cleared::Restored},
        // An input impedance above the window's limit is designed for at the limit.
        {"lblzin", "%1 OHM", {figure::size(0).exact()}, "zinLimit", Cleared::Restored},
        {"lblzout", "%1 OHM", {figure::typed()}, nullptr, Cleared::Restored},
    };
    declareResults(resultRows, {.frame = "Frame1"});

    QWidget *order[] = {txtinput,   txtout,    txtfrequenza,        txtq,
                        cmdcalcola, cmdchiudi, cmdchiamaimpanodica, cmdchiamabobine};
    // Chains each control to the next, so Tab moves from the four fields to the four buttons in
    // this order.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamaimpanodica, [this] { cmdchiamaimpanodica_Click(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
}

void frmadattimppassabasso::cmdcalcola_Click() {
    const double zin = parseLeadingNumber(txtinput->text());
    const double zout = parseLeadingNumber(txtout->text());
    const double q = parseLeadingNumber(txtq->text());
    const double f = parseLeadingNumber(txtfrequenza->text());
    // All four inputs are parsed before any check, and the calculation alone decides whether they
    // are usable, through its verdict.
    const PiNetwork p = piNetwork(zin, zout, q, f);
    switch (p.verdict) {
    case Verdict::Computed:
        break;
    case Verdict::Inverted:
        return refuse(txtinput, QStringLiteral("IMPEDENZA INPUT SEMPRE > IMPEDENZA OUT"));
    case Verdict::TooSmall:
        return refuse(txtq, QStringLiteral("FATTORE Q TROPPO BASSO"));
    // Any other verdict is reported as missing data, with the focus on the input impedance.
    default:
        return refuse(txtinput, Messages::missingData);
    }
    ResultLines &r = results();
    // The Q the parts were designed at is handed to the result lines before any figure is written.
    r.designedAtQ(p.partsQ);
    // The unit is chosen on the rounded value, but only the nanohenry branch writes that rounded
    // value. For example, 0.47 rounded gives 470 nH, while at 1 or above the unrounded
    // `p.microhenries` is written. Both the result line and the coil's drawn label get the same
    // figure.
    if (p.roundedMicrohenries < 1) {
        const double nanohenries = 1000 * p.roundedMicrohenries;
        r.write("nanohenry", nanohenries);
        r.write("nanoL", nanohenries);
    } else {
        r.write("microhenry", p.microhenries);
        r.write("microL", p.microhenries);
    }
    // Each capacitor is written twice: once to its line in the result frame and once to its label
    // on the drawing.
    r.write("lblprimoc", p.c1);
    r.write("lblsecondoc", p.c2);
    r.write("lblc1", p.c1);
    r.write("lblc2", p.c2);
    // A returned input impedance that differs from the typed one means the design was made at the
    // window's limit. It is written through the `zinLimit` row, which shows it as an exact whole
    // number instead of as typed.
    r.write(p.zin == zin ? "lblzin" : "zinLimit", p.zin);
    r.write("lblzout", zout);
}

void frmadattimppassabasso::cmdchiamaimpanodica_Click() {
    // Moves this window by 180 twips on each axis before opening the anode impedance window.
    moveTwips(180, 180);
    Forms::open(QStringLiteral("frmimpanodica"), Mode::Modeless);
}

void frmadattimppassabasso::cmdchiamabobine_Click() {
    moveTwips(180, 180);
    Forms::open(QStringLiteral("frmbobine"), Mode::Modeless);
}

// Adds both windows to the registry, under the class names the buttons pass to Forms::open.
void registerValvePiWindows(FormRegistry &registry) {
    registry.add<frmimpanodica>();
    registry.add<frmadattimppassabasso>();
}
