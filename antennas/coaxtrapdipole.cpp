/*
 * Two-band coax-trap dipole window. The constructor lays out every control in twips through shared
 * helpers: a cable choice, four input rows, three buttons, the result lines and two schematics,
 * one of the trap and one of an arm. Option1_Click stores the chosen cable in the caller's State.
 * cmdcalcola_Click reads the four fields, hands them and that cable to coaxTrap, and then either
 * refuses at the first field or writes the result rows declared by the constructor. Those rows
 * name the labels made here, so the two sets of names must stay the same.
 */
#include "antennas/coaxtrapdipole.h"

#include "antennas/antennalayouts.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

// st is a reference to the caller's State, so that State must outlive the window.
frmantcoaxmulti::frmantcoaxmulti(State &state) : st(state) {
    design(QStringLiteral("ANTENNA MULTIGAMMA CON TRAPPOLE IN CAVO COASSIALE"), 11520, 8280);

    // Created blank; Form_Load fills in its text.
    Label1 = makeLabel(this, QStringLiteral("Label1"), QString(), {240, 120, 11040, 855}, Looks::note);
    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("SELEZIONA UN TIPO DI CAVO"),
                             {240, 3360, 3255, 975}, Looks::prompt);
    // Option1_Click maps index 0 to Rg58 and any other index to Rg174, so these indexes must keep
    // that order.
    Option1.add(Frame1, 0, QStringLiteral("RG 58"), {240, 300, 1335, 315}, Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("RG 174U"), {1680, 300, 1455, 315}, Looks::prompt);

    // Each row gives a field name, a label name and a caption; the field names are looked up again
    // below.
    const InputRow rows[] = {{"txtf1", "lblf1", "FREQUENZA PIU' ALTA IN MHz"},
                             {"txtf2", "lblf2", "FREQUENZA PIU' BASSA IN MHz"},
                             {"txtdiametro", "lbldiametro", "DIAMETRO DEL SUPPORTO BOBINA in cm."},
                             {"txtn", "lbln", "NUMERO SPIRE DELLA BOBINA IN CAVO COAX"}};
    // Starting at 1080 with a pitch of 540, the fields stand at 1080, 1620, 2160 and 2700 twips.
    // Each label sits 75 lower so that it lines up with the field's text.
    const InputRows made =
        makeInputRows(this, rows,
                      {.labelLeft = 240,
                       .labelWidth = 4095,
                       .fieldLeft = 4440,
                       .fieldWidth = 1215,
                       .top = 1080,
                       .pitch = 540,
                       .fieldHeight = 405,
                       .labelDrop = 75,
                       .fieldLook = withTip(Looks::blueField, QStringLiteral("usa TAB per spostarti"))});
    // The lookup is by the names given in rows, so a mismatch there loses the field.
    txtf1 = made.field("txtf1");
    txtf2 = made.field("txtf2");
    txtdiametro = made.field("txtdiametro");
    txtn = made.field("txtn");

    // The three buttons stack at 3480, 3960 and 4440, 480 twips apart.
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {3720, 3480, 1935, 435}, Looks::button);
    auto *cmdavviso = makeButton(this, QStringLiteral("cmdavviso"), QStringLiteral("AVVISO"),
                                 {3720, 3960, 1935, 435}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {3720, 4440, 1935, 435}, QStringLiteral("E S C I"),
                   Looks::button);
    makeLabel(this, QStringLiteral("Label7"),
              QStringLiteral("LA QUALITA'  DEL SUPPORTO INFLUENZA IL NUMERO DELLE SPIRE"),
              {240, 4560, 3375, 495}, Looks::note);

    // These names must match the ones in resultRows below. The position in this array fixes each
    // line's top at 1080 + i * 360; for example, lbllunghezzacavo at i = 6 stands at 3240 and ends
    // at 3540.
    const char *lines[] = {"lblcap",        "lblimpedenza",  "lblfrequenza",    "lblrapporto",
                           "lbllunghezzaa", "lbllunghezzab", "lbllunghezzacavo"};
    for (int i = 0; i < 7; ++i) {
        QLabel *line = makeLabel(this, QString::fromLatin1(lines[i]), QString(),
                                 {5880, 1080 + i * 360, 5415, 300}, Looks::result);
        // All but the trap's two components wait for the first computation.
        if (i >= 2) line->hide();
    }
    // Placed below the seven lines and hidden until a computation writes its fixed text.
    makeLabel(this, QStringLiteral("lblcalza"), QString(), {5880, 3720, 5415, 495}, Looks::hint)->hide();

    // The trap itself, turns of coax on a former, laid as in the arm below:
    // the free end on the left, the feed on the right. The centre conductor
    // leaves the outer end, the braid the inner end for arm A, and the braid
    // at the outer end is joined to the centre conductor at the inner end.
    auto *Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips(5880, 4320, 5415, 1335));
    Picture1->setAutoFillBackground(true);
    auto *trap = new Schematic(Picture1, QStringLiteral("Picture1Schematic"));
    // Coordinates here are within Picture1. The former spans 960 to 3720, and the leads run at
    // 600, the middle of the former's 300 to 900 height.
    constexpr int formerLeft = 960, formerRight = 3720, leadY = 600, armOuter = 600, armA = 4680;
    trap->pen(Colours::black).fill(Colours::lightGrey).rect(formerLeft, 300, formerRight - formerLeft, 600);
    {
        // The turns are drawn while this Sketch object lives, and it lives until the closing
        // brace.
        Schematic::Sketch turns(*trap);
        trap->fill(QColor()).pen(Colours::darkGreen, 3);
        // Six diagonal strokes 450 apart; the last one ends at 3630, inside the former's right
        // edge at 3720.
        for (int k = 0; k < 6; ++k)
            trap->line(1140 + k * 450, 240, 1380 + k * 450, 960);
    }
    // A thick pen for the arm wire outside the trap, then a thinner one for the coax leads up to
    // the former.
    trap->pen(Colours::black, 4).line(120, leadY, armOuter, leadY).line(armA, leadY, 5295, leadY);
    trap->pen(Colours::black, 2)
        .line(armOuter, leadY, formerLeft, leadY)
        .line(formerRight, leadY, armA, leadY);
    // The coax wound on its former is the trap; the dashed join below is
    // made inside it, from one end of the cable to the other.
    trap->part(Circuit::Kind::Coil, QStringLiteral("trap"),
               {{QStringLiteral("centre conductor, outer end"), {formerLeft, leadY}},
                {QStringLiteral("braid, inner end"), {formerRight, leadY}}});
    // Both outer ends are marked as going on, the tip side on the left and the feed side on the
    // right.
    trap->openEnd({120, leadY}, QStringLiteral("the arm goes on to its tip"))
        .openEnd({5295, leadY}, QStringLiteral("arm A goes on to the feed point"));
    trap->pen(Colours::red).text(240, 60, QStringLiteral("verso l'esterno"), 7);
    trap->text(3960, 60, QStringLiteral("verso l'interno"), 7);
    trap->pen(Colours::black).text(180, 690, QStringLiteral("centrale"), 7);
    trap->text(3840, 690, QStringLiteral("calza al braccio A"), 7);
    // The braid at the outer end joined to the centre conductor at the inner
    // end, named below the line with room between them.
    trap->pen(Colours::red, 1, Qt::DashLine).line(formerLeft, 1020, formerRight, 1020);
    // Written at 1110, just below the dashed line drawn at 1020.
    trap->text(1560, 1110, QStringLiteral("calza - centrale"), 7);

    // One arm from its free end to the feed point, the coax trap part way
    // along; the feed point is named beside it, on the right, where the arm
    // ends and the feeder leaves it.
    auto *drawing = new Schematic(this);
    constexpr int y = 6360, end = 600, trapLeft = 4080, trapRight = 5160, feed = 8760;
    // The arm runs past the feed point by ArmPastFeed, so the feed joint stands on the wire and
    // not at its end.
    drawing->pen(Colours::black, 4).line(end, y, trapLeft, y).line(trapRight, y, feed + ArmPastFeed, y);
    drawing->openEnd({end, y}, QStringLiteral("the arm's tip"));
    // Five turns are drawn across the gap the arm leaves between 4080 and 5160.
    drawing->pen(Colours::darkGreen, 2).coil({trapLeft, y}, {trapRight, y}, 5);
    constexpr QPoint socket(feed, 7440);
    // The feed point on the arm is joined down to the socket, 1080 below it.
    drawOneArmFeed(*drawing, {feed, y}, socket);
    // Dimension A runs from the trap's right end to the feed, 420 above the arm. Dimension B runs
    // from the tip to the feed, at 7080.
    drawing->pen(Colours::black)
        .dimension(trapRight, y - 420, feed, y - 420)
        .dimension(end, 7080, feed, 7080);
    // Centred on dimension A: (5160 + 8760) / 2 - 360 gives a left edge of 6600.
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("  A"),
              {(trapRight + feed) / 2 - 360, y - 720, 615, 255},
              withTip(Looks::prompt, QStringLiteral("lungh.del tratto corrispondente alla fr. più alta")));
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral(" B"), {4800, 7140, 615, 255},
              withTip(Looks::prompt, QStringLiteral("lungh.del radiatore vert. o del semidipolo")));
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("bobina"), {trapLeft + 120, y + 180, 855, 255},
              withTip(Looks::prompt, QStringLiteral("trappola di blocco")));
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("punto di alimentazione antenna"),
              {feed + ArmPastFeed + 120, y - 255, 2400, 510}, Looks::prompt);
    // Placed right of the coax shell drawn at the socket, and centred on its height.
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("discesa"),
              {feed + Schematic::CoaxShellRadius + 120, socket.y() - 128, 975, 255}, Looks::prompt);

    // Nothing clears them: they stay until the next computation.
    static constexpr ResultRow resultRows[] = {
        {"lblcap", "la capacità è pF: %1", {figure::size(2).part().noQ(NoQ::Tuned)}},
        {"lblimpedenza", "L'induttanza è uH : %1", {figure::size(2).part().noQ(NoQ::Tuned)}},
        {"lblfrequenza", " LA BOBINA RISUONA A MHz: %1", {figure::reading(3)}, nullptr, Cleared::Hidden},
        {"lblrapporto",
         " IL RAPPORTO DIAMETRO/LUNGHEZZA E' = %1",
         {figure::reading("#0.##")},
         nullptr,
         Cleared::Hidden},
        {"lbllunghezzaa",
         " LA LUNGHEZZA DEL BRACCIO 'A' E' MT: %1",
         {figure::size(2)},
         nullptr,
         Cleared::Hidden},
        {"lbllunghezzab",
         " LA LUNGHEZZA DEL BRACCIO 'B' E' MT: %1",
         {figure::size(2)},
         nullptr,
         Cleared::Hidden},
        {"lbllunghezzacavo",
         " OCCORRONO cm. %1 DI CAVO COASSIALE",
         {figure::size(0).plain()},
         nullptr,
         Cleared::Hidden},
        {"lblcalza",
         "LA CALZA DEL CAVO COAX DEVE ESSERE COLLEGATA AL BRACCIO \"A\" DEL DIPOLO",
         {},
         nullptr,
         Cleared::Hidden},
    };
    // The two component lines have no Cleared::Hidden, which matches the loop above leaving only
    // them visible.
    declareResults(resultRows);

    // The handlers are connected last, after every control they touch exists.
    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdavviso, [this] { cmdavviso_Click(); });
}

void frmantcoaxmulti::Form_Load() {
    Label1->setText(QStringLiteral("Si impostano le frequenze di lavoro, il diametro del supporto bobina, e, "
                                   "per approssimazione, il numero "
                                   "delle spire.  La frequenza di risonanza della bobina dovrebbe coincidere "
                                   "con la frequenza di lavoro più "
                                   "alta, se da questa si discosta sensibilmente, occorre variare o il "
                                   "numero delle spire o il diametro del "
                                   "supporto. Inoltre il diametro della bobina dovrebbe essere superiore, "
                                   "anche del doppio, della lunghezza "
                                   "della bobina stessa."));
}

// Only index 0 gives Rg58; any other index gives Rg174.
void frmantcoaxmulti::Option1_Click(int index) {
    st.cable = index == 0 ? Rg58 : Rg174;
}

void frmantcoaxmulti::cmdcalcola_Click() {
    // st.cable stays value-initialised until an option is clicked and is passed on as it is.
    const CoaxTrap t =
        coaxTrap(parseLeadingNumber(txtf1->text()), parseLeadingNumber(txtf2->text()),
                 parseLeadingNumber(txtdiametro->text()), parseLeadingNumber(txtn->text()), st.cable);
    // Inverted is tested first so that it gets its own message; every other verdict except
    // Computed refuses with the missing-data message. Both refusals point at txtf1.
    if (t.verdict == Verdict::Inverted)
        return refuse(txtf1, QStringLiteral("FREQUENZE TROPPO VICINE O ERRATE"));
    if (t.verdict != Verdict::Computed) return refuse(txtf1, Messages::missingData);
    ResultLines &r = results();
    r.write("lblcap", t.picofarads);
    r.write("lblimpedenza", t.microhenries);
    r.write("lblfrequenza", t.resonanceMhz);
    r.write("lblrapporto", t.ratio);
    r.write("lbllunghezzaa", t.armA);
    r.write("lbllunghezzab", t.armB);
    r.write("lbllunghezzacavo", t.cableWholeCm);
    // Written with no value, it shows its fixed text and brings the line back into view.
    r.write("lblcalza");
}

void frmantcoaxmulti::cmdavviso_Click() {
    // Opens the notice window modally.
    Forms::open(QStringLiteral("frmavvertenza"), Mode::Modal);
}

void registerCoaxTrapDipoleWindows(FormRegistry &registry) {
    // Registers the window type so that it can be opened through the registry.
    registry.add<frmantcoaxmulti>();
}
