/*
 * Two windows size the trap of a two-band trapped arm and share their layout and finishing steps
 * through TrapArmWindow. Each constructor draws the arm, builds the two frequency fields and
 * declares a table of result rows. A CALCOLA press parses the fields and passes them to a calc
 * function; `accepted` turns a refusal into a message or silence. On a Computed verdict the window
 * writes its component values and then calls showTrap, which writes the lengths and reactances,
 * grows the window and writes the note. frmantmultigamma asks for one known component, chosen by
 * an option; frmmultigammaott computes both.
 */
#include "antennas/trapdipoles.h"

#include "antennas/antennalayouts.h"
#include "antennas/calc/trapdipoles.h"
#include "antennas/growingwindow.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

#include <QStyle>

namespace {
// The note label runs from 6600 to 7155 twips, below the opening height. Only showTrap sets
// GrownHeight, and Form_Load sets OpeningHeight again.
constexpr int OpeningHeight = 7050, GrownHeight = 7700;

// The lines both windows show alike; the sections' decimals are each window's own.
constexpr const char *sectionA = "La lunghezza del tratto A è di mt. : %1";
constexpr const char *sectionB = "La lunghezza totale B è di mt. : %1";
// The inductive reactance loses a trailing ",0", the capacitive one keeps its decimal.
constexpr ResultRow inductiveLine{"lblxl",
                                  "LA REATTANZA INDUTTIVA E'  %1 Ohm",
                                  {figure::signedReading(1).plain()},
                                  nullptr,
                                  Cleared::Hidden};
constexpr ResultRow capacitiveLine{
    "lblxc", "LA REATTANZA CAPACITIVA E'  %1 Ohm", {figure::signedReading(1)}, nullptr, Cleared::Hidden};
// This text is both the opening text of lblavviso and that label's row in the optimised window's
// table.
constexpr const char *optimisedAdvice =
    "QUESTA SCELTA DI MENU' CONSENTE IL CALCOLO AUTOMATICO OTTIMIZZATO DEI VALORI DI INDUTTANZA E "
    "CAPACITA', QUALORA OCCORRESSE INSERIRE DEI VALORI ARBITRARI SELEZIONARE L'OPZIONE \"DIPOLO "
    "MULTIGAMMA\"";
const QString sameArm = QStringLiteral(
    "IL PROCEDIMENTO PUO' ESSERE APPLICATO TANTO AD UN RADIATORE VERTICALE CHE AD UN DIPOLO DI CUI,  "
    "PER PRATICITA',   VIENE RAPPRESENTATO SOLO UN BRACCIO;  L' ALTRO SI INTENDE IDENTICO");

// The windows' refusals: a message with the cursor in the higher frequency,
// or nothing at all for a negative input. True when the window goes on.
bool accepted(Verdict verdict, QLineEdit *txtF1) {
    switch (verdict) {
    case Verdict::Computed:
        return true;
    case Verdict::MissingData:
        refuse(txtF1, Messages::missingData);
        return false;
    case Verdict::Inverted:
        refuse(txtF1, QStringLiteral("FREQUENZE TROPPO VICINE O ERRATE"));
        return false;
    // Any other verdict returns false with no message and leaves the fields and results as they
    // were.
    default:
        return false;
    }
}

// One arm from its free end (left) to the feed point (right), the trap part
// way along, and the two dimensions A and B. The feed point is named beside
// it, on the right, where the arm ends and the coaxial feeder leaves it.
void drawTrapArm(QWidget *form) {
    // The trap spans 3840 to 4920, so `middle` is 4380. That is where the L and C letters are
    // placed.
    constexpr int y = 1500, end = 600, trapLeft = 3840, trapRight = 4920, feed = 8400;
    constexpr int middle = (trapLeft + trapRight) / 2;
    auto *drawing = new Schematic(form);
    // The arm is drawn in two pieces, leaving the trap's span open for the coil. The right piece
    // runs ArmPastFeed beyond the feed point.
    drawing->pen(Colours::black, 4).line(end, y, trapLeft, y).line(trapRight, y, feed + ArmPastFeed, y);
    drawing->openEnd({end, y}, QStringLiteral("the arm's tip"));
    // The coil fills the gap in the arm. The capacitor hangs 420 below it, joined to both trap
    // ends, so L and C are in parallel across the gap.
    drawing->pen(Colours::darkBlue, 2).coil({trapLeft, y}, {trapRight, y}, 5);
    drawing->pen(Colours::black, 2)
        .line(trapLeft, y, trapLeft, y + 420)
        .line(trapRight, y, trapRight, y + 420)
        .capacitor({trapLeft, y + 420}, {trapRight, y + 420});
    // Each end of the trap joins the arm, the coil and the capacitor.
    drawing->pen(Colours::black)
        .dot({trapLeft, y}, Schematic::TubeDotRadius)
        .dot({trapRight, y}, Schematic::TubeDotRadius);
    // The socket stands right of the feed point, clear of the results below.
    constexpr QPoint socket(feed + 480, 2160);
    drawOneArmFeed(*drawing, {feed, y}, socket);
    // A is measured 480 above the arm, from the trap's right end to the feed point. B is measured
    // at 2280, from the tip to the feed point, so B is the whole arm.
    drawing->pen(Colours::black)
        .dimension(trapRight, y - 480, feed, y - 480)
        .dimension(end, 2280, feed, 2280);
    const QString farEnd = QStringLiteral("lungh.del tratto corrispondente alla fr. più alta");
    // The label is centred over A's dimension: (4920 + 8400) / 2 − 360 = 6300.
    makeLabel(form, QStringLiteral("Label3"), QStringLiteral("  A"),
              {(trapRight + feed) / 2 - 360, y - 780, 615, 255}, withTip(Looks::prompt, farEnd));
    makeLabel(form, QStringLiteral("Label2"), QStringLiteral("  B"), {2400, 2010, 615, 255},
              withTip(Looks::prompt, QStringLiteral("lungh.del radiatore vert. o del semidipolo")));
    makeLabel(form, QStringLiteral("Label5"), QStringLiteral("L"), {middle - 120, y - 360, 255, 255},
              withTip(Looks::prompt, QStringLiteral("trappola di blocco")));
    // Inside the trap's loop, just right of the capacitor's plates.
    makeLabel(form, QStringLiteral("Label7"), QStringLiteral("C"), {middle + 150, y + 135, 255, 255},
              withTip(Looks::prompt, QStringLiteral("condensatore in parallelo alla bobina")));
    // This label starts 120 past the arm's drawn end, so it clears the line that runs past the
    // feed point.
    makeLabel(form, QStringLiteral("Label4"), QStringLiteral("punto di alimentazione radiatore"),
              {feed + ArmPastFeed + 120, y - 255, 2220, 510}, Looks::prompt);
    makeLabel(form, QStringLiteral("Label10"), QStringLiteral("coax"),
              {socket.x() + Schematic::CoaxShellRadius + 120, socket.y() - 128, 615, 255}, Looks::prompt);
}

// Both windows give lblnota this look.
const Look noteLook{.family = SansSerif, .points = 8.25, .italic = true, .fore = Colours::darkBlue};
} // namespace

// ---------------------------------------------------------------------------
// What both windows share

void TrapArmWindow::Form_Load() {
    // Each load sets the window back to its opening height, even if an earlier computation grew
    // it.
    growingwindow::setOuterHeightTwips(this, OpeningHeight);
}

void TrapArmWindow::makeFrequencyFields() {
    // The rows start at 2640 with a pitch of 540, so txtF1 sits at 2640 and txtF2 at 3180. Their
    // prompts drop 75, to 2715 and 3255. lblA and lblB share those heights.
    const InputRow rows[] = {{"txtF1", "Label8", "FREQUENZA PIU' ALTA in MHz"},
                             {"txtF2", "Label9", "FREQUENZA PIU' BASSA in MHz"}};
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 3015,
                                          .fieldLeft = 3360,
                                          .fieldWidth = 1215,
                                          .top = 2640,
                                          .pitch = 540,
                                          .fieldHeight = 405,
                                          .labelDrop = 75,
                                          .fieldLook = Looks::blueField});
    // Until this runs, txtF1 and txtF2 stay null. Both constructors must call it before any
    // CALCOLA press can reach them.
    txtF1 = made.field("txtF1");
    txtF2 = made.field("txtF2");
}

// The values go in through the window's own table, so each window's decimals apply. The note is
// written last, after the window has grown. It is declared Kept, so later clears leave it showing.
void TrapArmWindow::showTrap(double aM, double bM, double inductiveOhms, double capacitiveOhms) {
    ResultLines &r = results();
    r.write("lblA", aM);
    r.write("lblB", bM);
    r.write("lblxl", inductiveOhms);
    r.write("lblxc", capacitiveOhms);
    growingwindow::setOuterHeightTwips(this, GrownHeight);
    r.write("lblnota");
}

void TrapArmWindow::cmdavviso_Click() {
    Forms::open(QStringLiteral("frmavvertenza"), Mode::Modal);
}

void TrapArmWindow::cmdchiamabobine_Click() {
    openCompanion(QStringLiteral("frmbobine"), {180, 180}, {4100, 2800});
}

// ---------------------------------------------------------------------------
// Known capacitance or inductance

frmantmultigamma::frmantmultigamma(State &) {
    // The height given here is OpeningHeight less the frame allowance. Form_Load sets that same
    // OpeningHeight as the outer height.
    design(QStringLiteral("ANTENNA MULTIGAMMA TRAPPOLATA"), 11040,
           OpeningHeight - growingwindow::FrameAllowanceTwips);

    auto *Frame1 =
        makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Dati conosciuti"), {240, 4260, 5415, 1035},
                  withTip(Looks::prompt, QStringLiteral("effettuare una scelta")));
    // Index 0 means the capacitance is known and index 1 the inductance. Option1_Click relies on
    // this order.
    Option1.add(Frame1, 0, QStringLiteral("E' NOTA LA CAPACITA'"), {240, 300, 4935, 285}, Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("E' NOTA L' INDUTTANZA"), {240, 660, 4935, 285}, Looks::prompt);

    makeLabel(this, QStringLiteral("Label1"), sameArm, {240, 120, 10560, 495}, Looks::prompt);
    drawTrapArm(this);

    makeFrequencyFields();
    // lbldato stays empty until an option is chosen. txtdato is the third input row at 3720, one
    // pitch below txtF2 (3180 + 540). lbloutput beside it at 3795 holds the computed component.
    lbldato = makeLabel(this, QStringLiteral("lbldato"), QString(), {240, 3795, 3015, 255}, Looks::prompt);
    txtdato = makeField(this, QStringLiteral("txtdato"), {3360, 3720, 1215, 405}, Looks::blueField);
    makeLabel(this, QStringLiteral("lblA"), QString(), {4800, 2715, 6000, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblB"), QString(), {4800, 3255, 6000, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lbloutput"), QString(), {4800, 3795, 6000, 255}, Looks::result);

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {5880, 4320, 1575, 435}, Looks::button);
    auto *cmdavviso = makeButton(this, QStringLiteral("cmdavviso"), QStringLiteral("AVVISO"),
                                 {7560, 4320, 1455, 435}, Looks::button);
    auto *cmdchiamabobine =
        makeButton(this, QStringLiteral("cmdchiamabobine"), QStringLiteral("costruzione della bobina"),
                   {5880, 4860, 3135, 435},
                   withTip(Looks::button, QStringLiteral("procedura  per la costruzione della bobina")));
    auto *cmdesci =
        makeExitButton(this, QStringLiteral("cmdesci"), {9120, 4320, 1695, 975}, QStringLiteral("E S C I"),
                       withTip(Looks::button, QStringLiteral("torna alla maschera principale")));
    cmdesci->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));

    makeLabel(this, QStringLiteral("lblxl"), QString(), {240, 5460, 5415, 300}, Looks::result);
    makeLabel(this, QStringLiteral("lblxc"), QString(), {5880, 5460, 5040, 300}, Looks::result);
    // The advice on reactances is hidden until the first accepted computation writes it.
    makeLabel(this, QStringLiteral("lblreattanze"), QString(), {240, 5820, 10560, 255}, Looks::hint)->hide();
    makeLabel(
        this, QStringLiteral("Label6"),
        QStringLiteral("oltre alle frequenze per cui si intende costruire l'antenna, occorre siano note o "
                       "l'induttanza della bobina o la capacità del condensatore da porre in parallelo, "
                       "dipendenti dalla frequenza più alta"),
        {240, 6090, 9240, 435}, Looks::note);
    makeCallSign(this, QStringLiteral("lblzorva"), {9600, 6240, 1215, 255});
    makeLabel(this, QStringLiteral("lblnota"), QString(), {240, 6600, 10560, 555}, noteLook);

    // The component computed is the one not known; the note stays once written.
    static constexpr ResultRow resultRows[] = {
        {"lblA", sectionA, {figure::size(3).part()}, nullptr, Cleared::Hidden},
        {"lblB", sectionB, {figure::size(3).part()}, nullptr, Cleared::Hidden},
        {"lbloutput",
         "L'induttanza della bobina è microH : %1",
         {figure::size(2).part().noQ(NoQ::Tuned)},
         "induttanza",
         Cleared::Hidden},
        {"lbloutput",
         "La capacità del condensatore è pF : %1",
         {figure::size(2).part().noQ(NoQ::Tuned)},
         "capacita",
         Cleared::Hidden},
        inductiveLine,
        capacitiveLine,
        {"lblreattanze",
         "PER UN RENDIMENTO OTTIMALE DELLA BOBINA LE REATTANZE DEVONO AVERE VALORI COMPRESI TRA 200 e 300 "
         "Ohm",
         {},
         nullptr,
         Cleared::Hidden},
        {"lblnota",
         "La lunghezza reale dipende dalla costruzione (filo o tubo) e dal tipo di trappola usata (classica, "
         "toroidale, in cavo ) in quanto differenti sono le reattanze induttive che, sommandosi alla "
         "reattanza propria del radiatore, determinano sempre una variazione rispetto la lunghezza teorica",
         {},
         nullptr,
         Cleared::Kept},
    };
    // lbloutput appears in two rows, told apart by their keys, "induttanza" and "capacita".
    // cmdcalcola writes whichever component was not given.
    declareResults(resultRows);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdavviso, [this] { cmdavviso_Click(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
}

void frmantmultigamma::Form_Load() {
    TrapArmWindow::Form_Load();
    // A cleared table hides every Hidden row. The note, declared Kept, is not hidden by a clear.
    results().clear();
}

void frmantmultigamma::Option1_Click(int index) {
    // Switching the option empties the datum and the results. This keeps a figure typed for one
    // component from being read as the other.
    capacitanceKnown = index == 0;
    lbldato->setText(capacitanceKnown ? QStringLiteral("CAPACITA' in pFARAD ")
                                      : QStringLiteral("INDUTTANZA in microH "));
    txtdato->clear();
    results().clear();
}

void frmantmultigamma::cmdcalcola_Click() {
    // capacitanceKnown tells the calc whether the third figure is picofarads or microhenries. Its
    // result `other` is the missing component.
    const KnownComponentTrap t =
        knownComponentTrap(parseLeadingNumber(txtF1->text()), parseLeadingNumber(txtF2->text()),
                           parseLeadingNumber(txtdato->text()), capacitanceKnown);
    if (!accepted(t.verdict, txtF1)) return;
    ResultLines &r = results();
    // For example, with the capacitance known, t.other is the inductance. It goes to the
    // "induttanza" row, which lbloutput shows in microhenries with two decimals.
    r.write(capacitanceKnown ? "induttanza" : "capacita", t.other);
    // The advice on reactances is written only after an accepted computation, just before the
    // values it speaks about.
    r.write("lblreattanze");
    showTrap(t.aM, t.bM, t.inductiveOhms, t.capacitiveOhms);
}

// ---------------------------------------------------------------------------
// Trap chosen for 250 ohm

frmmultigammaott::frmmultigammaott(State &) {
    design(QStringLiteral("ANTENNA MULTIGAMMA TRAPPOLATA   -   CALCOLO AUTOMATICO DI INDUTTANZA E CAPACITA'"),
           11040, OpeningHeight - growingwindow::FrameAllowanceTwips);

    makeFrequencyFields();
    // The four buttons sit in one row at 4320, below the input fields; this window has no datum
    // field.
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 4320, 1575, 435}, Looks::button);
    auto *cmdavviso = makeButton(this, QStringLiteral("cmdavviso"), QStringLiteral("AVVISO"),
                                 {1920, 4320, 1455, 435}, Looks::button);
    auto *cmdchiamabobine =
        makeButton(this, QStringLiteral("cmdchiamabobine"), QStringLiteral("costruzione della bobina"),
                   {3480, 4320, 3135, 435},
                   withTip(Looks::button, QStringLiteral("procedura  per la costruzione della bobina")));
    auto *cmdesci =
        makeExitButton(this, QStringLiteral("cmdesci"), {6720, 4320, 1695, 435}, QStringLiteral("E S C I"),
                       withTip(Looks::button, QStringLiteral("torna alla maschera principale")));
    cmdesci->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));

    makeLabel(this, QStringLiteral("Label1"), sameArm, {240, 120, 10560, 495}, Looks::prompt);
    drawTrapArm(this);
    makeLabel(this, QStringLiteral("lblA"), QString(), {4800, 2715, 6000, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblB"), QString(), {4800, 3255, 6000, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label6"),
              QStringLiteral(
                  "CON IL SEMPLICE INSERIMENTO DELLE FREQUENZE IL PROGRAMMA CALCOLA I VALORI OTTIMALI DI "
                  "CAPACITA'  E INDUTTANZA"),
              {240, 3720, 10560, 495}, Looks::note);

    makeLabel(this, QStringLiteral("lblcapacita"), QString(), {240, 4920, 5175, 300}, Looks::result);
    makeLabel(this, QStringLiteral("lblinduttanza"), QString(), {5640, 4920, 5175, 300}, Looks::result);
    // lblxl and lblxc at 5400 lie under lblavviso (5340 to 5955). They stay hidden until showTrap
    // writes them, after the advice has gone.
    makeLabel(this, QStringLiteral("lblxl"), QString(), {240, 5400, 5175, 300}, Looks::result)->hide();
    makeLabel(this, QStringLiteral("lblxc"), QString(), {5640, 5400, 5175, 300}, Looks::result)->hide();
    // Where the reactances will stand, until the first press.
    lblavviso = makeLabel(this, QStringLiteral("lblavviso"), QString::fromUtf8(optimisedAdvice),
                          {240, 5340, 10560, 615}, Looks::hint);
    makeLabel(this, QStringLiteral("lblreattanze"), QString(), {240, 5850, 9240, 420}, Looks::hint)->hide();
    makeCallSign(this, QStringLiteral("lblzorva"), {9600, 6300, 1215, 255});
    makeLabel(this, QStringLiteral("lblnota"), QString(), {240, 6600, 10560, 555}, noteLook);

    // The units stand before the figures.
    static constexpr ResultRow resultRows[] = {
        {"lblA", sectionA, {figure::size(2).part()}},
        {"lblB", sectionB, {figure::size(2).part()}},
        {"lblcapacita", "LA CAPACITA'  E'  pF  %1", {figure::size(1).part().noQ(NoQ::Tuned)}},
        {"lblinduttanza", "L' INDUTTANZA  E'  \u00b5H %1", {figure::size(1).part().noQ(NoQ::Tuned)}},
        inductiveLine,
        capacitiveLine,
        {"lblavviso",
         optimisedAdvice,
         {},
         nullptr,
         Cleared::Hidden,
         "the advice the window opens with, which the first CALCOLA hides; nothing writes it"},
        {"lblreattanze",
         "PER UN RENDIMENTO OTTIMALE DELLA TRAPPOLA LE REATTANZE CAPACITIVE E INDUTTIVE DEVONO AVERE VALORI "
         "COMPRESI TRA 200 e 300 Ohm",
         {},
         nullptr,
         Cleared::Hidden},
        {"lblnota",
         "La lunghezza reale dipende dal tipo di costruzione (filo o tubo) e dal tipo di trappola usata "
         "(classica, toroidale, in cavo ) in quanto differenti sono le reattanze induttive che, sommandosi "
         "alla reattanza propria del radiatore, determinano sempre una variazione rispetto la lunghezza "
         "teorica",
         {},
         nullptr,
         Cleared::Kept},
    };
    // lblavviso's row exists only so that the table's clear hides the opening advice. No write
    // ever names it.
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdavviso, [this] { cmdavviso_Click(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
}

void frmmultigammaott::cmdcalcola_Click() {
    // The opening advice goes at the first press, refused or not; nothing
    // else has been shown before it, and nothing shown goes after it.
    if (!lblavviso->isHidden()) results().clear();
    // Only the two frequencies are given. The calc picks both trap components and returns them
    // with the lengths and reactances.
    const OptimisedTrap t =
        optimisedTrap(parseLeadingNumber(txtF1->text()), parseLeadingNumber(txtF2->text()));
    if (!accepted(t.verdict, txtF1)) return;
    ResultLines &r = results();
    // The advice line is written first, then both components, then the shared lengths, reactances
    // and note.
    r.write("lblreattanze");
    r.write("lblcapacita", t.picofarads);
    r.write("lblinduttanza", t.microhenries);
    showTrap(t.aM, t.bM, t.inductiveOhms, t.capacitiveOhms);
}

void registerTrapDipoleWindows(FormRegistry &registry) {
    // Registering the two types here is what lets other windows open them by name.
    registry.add<frmantmultigamma>();
    registry.add<frmmultigammaott>();
}
