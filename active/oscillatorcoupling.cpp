#include "active/oscillatorcoupling.h"

#include "active/calc/oscillatorcoupling.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/doorbutton.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

namespace {
// Where the base choke of the shared drawing ends.
constexpr QPoint baseChokeFoot{7020, 4140};
constexpr int baseChoke = baseChokeFoot.x();

// The inputs, the buttons and the drawing both windows share; each window
// draws what feeds the network at its left end. The exit button carries the
// door, beside its caption if it has one.
struct CouplingLayout {
    QLineEdit *txtwatt, *txtfrequenza;
    QPushButton *cmdcalcola, *cmdesci, *cmdchiamabobine;
    Schematic *drawing;
};

CouplingLayout layOutCoupling(Form *w, const QString &exitCaption, const QString &powerRange,
                              const QString &frequencyRangeName, const QString &frequencyRange,
                              const QString &initialC1, const QString &initialC2,
                              const QString &initialCoil) {
    CouplingLayout l{};
    static constexpr InputRow rows[] = {
        {"txtwatt", "Label4", "POTENZA MAX DEL TRANSISTOR in WATT"},
        {"txtfrequenza", "Label6", "FREQUENZA IN MHz"},
    };
    const InputRows made = makeInputRows(w, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 4095,
                                          .fieldLeft = 4440,
                                          .fieldWidth = 1335,
                                          .top = 240,
                                          .pitch = 540,
                                          .fieldLook = Looks::plainField});
    l.txtwatt = made.field("txtwatt");
    l.txtfrequenza = made.field("txtfrequenza");
    makeLabel(w, QStringLiteral("Label7"), powerRange, {5880, 300, 1815, 255}, Looks::hint);
    makeLabel(w, frequencyRangeName, frequencyRange, {5880, 840, 1815, 255}, Looks::hint);

    l.cmdcalcola = makeButton(w, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                              {240, 1380, 2415, 495}, Looks::button);
    l.cmdesci =
        makeExitButton(w, QStringLiteral("cmdesci"), {6960, 1380, 2415, 495}, exitCaption, Looks::button);
    giveDoorPicture(l.cmdesci);
    l.cmdchiamabobine = makeButton(w, QStringLiteral("cmdchiamabobine"), QStringLiteral("Costruzione bobine"),
                                   {2880, 1380, 2415, 495}, Looks::button);

    // Series capacitor, capacitor to ground, coil, and the transistor fed
    // through its choke. The base has a choke of its own, the DC path
    // without which its junction charges up and cuts the stage off; each
    // window says where the choke's foot goes (baseChokeFoot).
    auto *d = l.drawing = new Schematic(w);
    d->pen(Colours::black).line(1200, 3600, 2160, 3600);
    d->capacitor({2160, 3600}, {3240, 3600}).line(3240, 3600, 5040, 3600);
    d->dot({4080, 3600});
    d->line(4080, 3600, 4080, 3840).capacitor({4080, 3840}, {4080, 4440}).line(4080, 4440, 4080, 4680);
    d->ground({4080, 4680});
    d->coil({5040, 3600}, {6720, 3600}, 5).line(6720, 3600, 7350, 3600);
    d->line(baseChoke, 3600, baseChoke, 3690).coil({baseChoke, 3690}, {baseChoke, 4050}, 2);
    d->line(baseChoke, 4050, baseChoke, 4140).dot({baseChoke, 3600});
    d->transistor({7500, 3600});
    d->line(7800, 3270, 7800, 3120).coil({7800, 3120}, {7800, 2400}, 3).line(7800, 2400, 7800, 2265);
    d->terminal({7800, 2220});
    d->line(7800, 3930, 7800, 4200).ground({7800, 4200});

    makeLabel(w, QStringLiteral("lblc1"), initialC1, {1920, 3060, 1575, 255}, Looks::drawn);
    makeLabel(w, QStringLiteral("lblc2"), initialC2, {4320, 4020, 1575, 255}, Looks::drawn);
    makeLabel(w, QStringLiteral("lblbobina"), initialCoil, {5040, 3120, 1815, 255}, Looks::drawn);
    makeLabel(w, QStringLiteral("Label3"), QStringLiteral("JAF"), {8100, 2640, 615, 255}, Looks::prompt);
    makeLabel(w, QStringLiteral("Label10"), QStringLiteral("JAF"), {baseChoke - 540, 3780, 480, 255},
              Looks::prompt);
    makeLabel(w, QStringLiteral("Label5"), QStringLiteral("+ Vcc"), {8040, 2100, 855, 255}, Looks::prompt);
    // Shown only where the window's Q is raised (couplingNetworkRows).
    makeLabel(w, QStringLiteral("lblq"), QString(), {240, 4920, 9120, 255}, Looks::hint)->hide();
    return l;
}

void hookUp(Form *w, const CouplingLayout &l, std::function<void()> calcola, std::function<void()> bobine) {
    onClick(w, l.cmdcalcola, std::move(calcola));
    onClick(w, l.cmdchiamabobine, std::move(bobine));
}
} // namespace

// ---------------------------------------------------------------------------
// Oscillator into a preamplifier

frmoscill_preampl::frmoscill_preampl(State &) {
    design(QStringLiteral("COLLEGAMENTO DI UNO STADIO OSCILLATORE AD UNO STADIO PREAMPLIFICATORE AF"), 9600,
           5400);
    const CouplingLayout l = layOutCoupling(
        this, QStringLiteral("E X I T"), QStringLiteral("da 0.4 a 3 Watt"), QStringLiteral("Label8"),
        QStringLiteral("da 1.6 a 500 MHz"), QString(), QString(), QString());
    txtwatt = l.txtwatt;
    txtfrequenza = l.txtfrequenza;

    // The oscillator coil, cold end to ground, hot end to the network. The
    // preamplifier's base returns to ground through its choke.
    auto *d = l.drawing;
    d->ground(baseChokeFoot);
    d->line(1200, 3600, 1200, 3720).coil({1200, 3720}, {1200, 4440}, 4).line(1200, 4440, 1200, 4680);
    d->ground({1200, 4680});
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("bobina oscillatore"), {240, 2880, 1815, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Transistor preamplificatore"),
              {6720, 4440, 2775, 255}, Looks::prompt);
    declareResults(couplingNetworkRows(
        "%1 \u00b5H", 4,
        "Q DELLA RETE PORTATO DA 3 A %1: A Q 3 LA RESISTENZA DI INGRESSO DEL TRANSISTOR E' TROPPO BASSA"));

    hookUp(
        this, l, [this] { cmdcalcola_Click(); }, [this] { cmdchiamabobine_Click(); });
}

void frmoscill_preampl::cmdcalcola_Click() {
    const double p = parseLeadingNumber(txtwatt->text());
    const double f = parseLeadingNumber(txtfrequenza->text());
    if (checkPositive({f, p}) != Verdict::Computed) return refuse(txtwatt, Messages::missingData);

    const ClampedStage s = clampStage(preamplifierLimits(), p, f);
    if (s.frequency == Clamped::BelowLowest) {
        refuse(txtfrequenza, QStringLiteral("minima frequenza 1.6 MHz"));
        txtfrequenza->setText(QStringLiteral("1.6"));
    } else if (s.frequency == Clamped::AboveHighest) {
        refuse(txtfrequenza, QStringLiteral("massima frequenza 500 MHz"));
        txtfrequenza->setText(QStringLiteral("500"));
    }
    if (s.power == Clamped::BelowLowest) {
        refuse(txtwatt, QStringLiteral("VALORE MINIMO 0.4 WATT"));
        txtwatt->clear();
    } else if (s.power == Clamped::AboveHighest) {
        refuse(txtwatt, QStringLiteral("MASSIMA POTENZA 3 W"));
        txtwatt->setText(QStringLiteral("3"));
    }

    // A network of this shape takes the transistor's series resistance below
    // the 35 ohm the oscillator's coil shows it: high in the band the Q is
    // raised for it, low in the band a weak stage's stays above.
    const CouplingNetwork n =
        couplingNetwork(s.powerClass.ohms, s.powerClass.inputPf, s.megahertz, oscillatorConstants);
    writeCouplingNetwork(
        results(), txtwatt, n, oscillatorConstants,
        QStringLiteral(": LA RESISTENZA DI INGRESSO DEL TRANSISTOR A QUESTA FREQUENZA NON E' "
                       "INFERIORE AI 35 OHM DELL'OSCILLATORE"),
        3);
}

// ---------------------------------------------------------------------------
// Exciter into a linear amplifier

frmtrasm_lineare::frmtrasm_lineare(State &) {
    design(QStringLiteral("COLLEGAMENTO DI UNA USCITA A 52 OHM CON UN FINALE DI POTENZA"), 9600, 7080);
    const CouplingLayout l = layOutCoupling(
        this, QString(), QStringLiteral("max 65 Watt"), QStringLiteral("Label9"), QStringLiteral("max 80MHz"),
        QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("bobina"));
    txtwatt = l.txtwatt;
    txtfrequenza = l.txtfrequenza;

    // The exciter's coaxial cable arriving at a socket: the network leaves
    // its centre pin, the shell goes to ground.
    groundedSocket(*l.drawing, {1020, 3600}, Qt::RightEdge, 1200);
    // A linear stage's base is biased, not grounded: its choke brings the
    // bias voltage, without which the stage would run in class C.
    l.drawing->terminal(baseChokeFoot + QPoint(0, 45));
    makeLabel(this, QStringLiteral("Label11"), QStringLiteral("+ Vb"), {baseChoke - 540, 4080, 480, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("cavo coax 50 ohm"), {240, 3060, 1695, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Transistor dell'ampl. lineare"),
              {6720, 4440, 2775, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label8"),
              QStringLiteral("SI SUPPONE DI NON CONOSCERE ALCUNA CARATTERISTICA DEL TRANSISTOR ADOTTATO CON "
                             "ESCLUSIONE DELLA POTENZA MASSIMA. DI CONSEGUENZA I RISULTATI DEI CALCOLI SONO "
                             "NECESSARIAMENTE INDICATIVI. INOLTRE ALTRI FATTORI COME LE CAPACITA' PARASSITE "
                             "INFLUENZANO I RISULTATI PRATICI. E' BUONA NORMA UTILIZZARE COMPENSATORI CON "
                             "CAPACITA' DEL 30 % SUPERIORE ALLE RISULTANZE, ANCHE LA BOBINA POTRA' ESSERE "
                             "INIZIALMENTE LEGGERMENTE MAGGIORATA QUINDI RIDOTTA IN FASE DI TARATURA"),
              {240, 5280, 9120, 1575}, Looks::hint);
    declareResults(couplingNetworkRows(
        "%1 uH", 3,
        "Q DELLA RETE PORTATO DA 5 A %1: A Q 5 LA RESISTENZA DI INGRESSO DEL TRANSISTOR E' TROPPO BASSA"));

    hookUp(
        this, l, [this] { cmdcalcola_Click(); }, [this] { cmdchiamabobine_Click(); });
}

void frmtrasm_lineare::cmdcalcola_Click() {
    const double p = parseLeadingNumber(txtwatt->text());
    const double f = parseLeadingNumber(txtfrequenza->text());

    // Below the band, and with no frequency at all, it quietly computes at
    // the band's foot and shows so.
    const ClampedStage s = clampStage(linearAmplifierLimits(), p, f);
    if (s.frequency == Clamped::BelowLowest) {
        // The field shows the frequency computed at, with every digit.
        txtfrequenza->setText(writeFigure(figure::typed(), s.megahertz).text);
    } else if (s.frequency == Clamped::AboveHighest) {
        refuse(txtfrequenza, QStringLiteral("massima frequenza 80 MHz"));
        txtfrequenza->setText(QStringLiteral("80"));
    }
    if (s.power == Clamped::AboveHighest) {
        refuse(txtwatt, QStringLiteral("massima potenza 65 W"));
        txtwatt->clear();
    } else if (s.power == Clamped::BelowLowest) {
        refuse(txtwatt, QStringLiteral("VALORE MINIMO 2.5 WATT"));
        txtwatt->clear();
    }

    // The strong stages, and the weaker ones high in the band, have too
    // little resistance for Q 5: the Q is raised for them. No class reaches
    // the cable's 52 ohm.
    const CouplingNetwork n =
        couplingNetwork(s.powerClass.ohms, s.powerClass.inputPf, s.megahertz, exciterConstants);
    writeCouplingNetwork(
        results(), txtwatt, n, exciterConstants,
        QStringLiteral(": LA RESISTENZA DI INGRESSO DEL TRANSISTOR A QUESTA FREQUENZA NON E' "
                       "INFERIORE AI 52 OHM DEL CAVO"),
        3);
}

void registerOscillatorCouplingWindows(FormRegistry &registry) {
    registry.add<frmoscill_preampl>();
    registry.add<frmtrasm_lineare>();
}
