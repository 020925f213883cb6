/*
 * Builds the window that sizes the smoothing electrolytic after a bridge rectifier from a ripple
 * percentage, a DC voltage and a current. The constructor lays out the notes, three input rows, a
 * drawn bridge with its capacitor and empty result labels, then declares how each result label
 * formats its value. cmdcalcola_Click parses the three fields, hands them to reservoirCapacitor
 * and writes the returned figures into those labels by name. A label's name must therefore agree
 * across makeLabel, the result rows and the write calls. Form_Load fixes the outer window size.
 */
#include "filters/reservoir.h"

#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "filters/calc/reservoir.h"

#include <QLineEdit>

namespace {
const QColor paleGreen(192, 255, 192);
const QColor darkRed(128, 0, 0);
} // namespace

frmripple::frmripple(State &) {
    design(QStringLiteral("Dimensionamento del condensatore anti ripple"), 8475, 4695);
    setBackColour(this, Colours::lightYellow);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "L'ondulazione residua (RIPPLE) presente all'uscita di un ponte raddrizzatore, aumenta "
                  "con il crescere della corrente e può essere ridotta aumentando la capacità del "
                  "condensatore elettrolitico di livellamento. Una capacità troppo elevata è tuttavia "
                  "causa di una elevata corrente in fase di accensione dell'alimentatore, con possibile "
                  "danno per i diodi se non sono di potenza adeguata."),
              {120, 120, 8235, 915}, Looks::note);
    makeLabel(
        this, QStringLiteral("Label2"),
        QStringLiteral("La situazione ottimale è pertanto quella che prevede un dimensionamento "
                       "dell'elettrolitico tale da ridurre il ripple a valori accettabili, senza danneggiare "
                       "i diodi. Fissata la percentuale di ripple, si ricava il valore del condensatore."),
        {120, 1080, 8235, 615}, Looks::note);
    makeLabel(this, QStringLiteral("Label8"),
              QStringLiteral("il RIPPLE è definito come il rapporto tra il valore efficace della componente "
                             "alternata e la componente continua"),
              {120, 1740, 8235, 435},
              {.family = SansSerif, .points = 8.25, .italic = true, .fore = Colours::navy});

    // One look serves all three fields, on the pale green defined at the top.
    const Look input{.family = SansSerif, .points = 9.75, .bold = true, .back = paleGreen};
    static constexpr InputRow rows[] = {
        {"txtpercentuale", "Label6", "PERCENTUALE DI RIPPLE PREVISTA :", "inserisci percentuale "},
        {"txtvolt", "Label7", "TENSIONE CC ALL'USCITA DEL PONTE", "inserisci Volt"},
        {"txtcorrente", "lblcorrente", "CORRENTE IN AMPERE :", "massima corrente prevista"}};
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 120,
                                          .labelWidth = 3255,
                                          .fieldLeft = 3480,
                                          .fieldWidth = 975,
                                          .top = 2280,
                                          .pitch = 480,
                                          .fieldLook = input});
    // The fields are fetched by the names given in rows, so a rename must change both places.
    txtpercentuale = made.field("txtpercentuale");
    txtvolt = made.field("txtvolt");
    txtcorrente = made.field("txtcorrente");
    // Only the percentage and the voltage start with values, 2 % and 18 V; the current field
    // starts empty.
    txtpercentuale->setText(QStringLiteral("2"));
    txtvolt->setText(QStringLiteral("18"));

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {120, 3840, 1935, 495}, Looks::prompt);
    makeExitButton(this, QStringLiteral("cmdesci"), {2520, 3840, 1935, 495}, QStringLiteral("E S C I"),
                   Looks::prompt);

    // The bridge: alternating current in at the top and bottom corners, the
    // negative corner to ground, the positive one out across the electrolytic.
    constexpr int cx = 5900, cy = 2850, half = 560, capX = 7350;
    // The four corners sit half (560) from the centre: top (5900, 2290), right (6460, 2850),
    // bottom (5900, 3410), left (5340, 2850).
    const QPoint top(cx, cy - half), right(cx + half, cy), bottom(cx, cy + half), left(cx - half, cy);
    auto *drawing = new Schematic(this);
    // The left corner feeds the grounded stub down to 2980, and the right corner feeds the output
    // line to 7980. At capX (7350) one lead drops to 3100, the upper plate, and another runs from
    // 3210 to ground at 3400, leaving the gap where the plates are drawn below.
    drawing->pen(Colours::black)
        .diode(top, right)
        .diode(bottom, right)
        .diode(left, top)
        .diode(left, bottom)
        .line(4950, top.y(), top.x(), top.y())
        .line(4950, bottom.y(), bottom.x(), bottom.y())
        .terminal({4905, top.y()})
        .terminal({4905, bottom.y()})
        .line(left.x(), cy, 5160, cy)
        .line(5160, cy, 5160, 2980)
        .ground({5160, 2980})
        .line(right.x(), cy, 7980, cy)
        .terminal({8025, cy})
        .line(capX, cy, capX, 3100)
        .line(capX, 3210, capX, 3400)
        .ground({capX, 3400})
        .dot(top)
        .dot(right)
        .dot(bottom)
        .dot(left)
        .dot({capX, cy});
    {
        // The electrolytic's plates, drawn heavy, and the signs of its
        // positive plate and of the positive output.
        Schematic::Sketch byHand(*drawing);
        // Plates of width 3, 480 long and centred on capX, close the two leads at 3100 and 3210.
        drawing->pen(Colours::black, 3)
            .line(capX - 240, 3100, capX + 240, 3100)
            .line(capX - 240, 3210, capX + 240, 3210);
        drawing->pen(Colours::red, 2)
            .line(capX + 300, 2980, capX + 420, 2980)
            .line(capX + 360, 2920, capX + 360, 3040);
        // This is still the red pen of width 2: a plus centred at (7960, 2680), above the output
        // terminal.
        drawing->line(7900, 2680, 8020, 2680).line(7960, 2620, 7960, 2740);
    }
    // The part's plus and minus pins are the same points as the ends of the plate leads, 3100 and
    // 3210.
    drawing->part(Circuit::Kind::Capacitor, QStringLiteral("C"),
                  {{QStringLiteral("plus"), {capX, 3100}}, {QStringLiteral("minus"), {capX, 3210}}});

    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("AC"), {4620, 2720, 360, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("CC"), {8100, 2580, 360, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("C"), {6900, 3030, 240, 255}, Looks::prompt);
    // The voltage grows leftwards from the plus sign, the capacitance
    // rightwards from the ground: room for kilovolts and for tens of farads
    // in microfarad.
    Look markRight = Looks::prompt;
    // Right-aligned, lblV's text ends at 7800 (6840 + 960), just left of the output's plus sign at
    // 7900.
    markRight.align = Qt::AlignRight | Qt::AlignVCenter;
    makeLabel(this, QStringLiteral("lblV"), QString(), {6840, 2580, 960, 255}, markRight);
    makeLabel(this, QStringLiteral("lblC"), QString(), {7620, 3240, 825, 255}, Looks::prompt);

    makeLabel(this, QStringLiteral("lblVeff"), QString(), {4560, 3600, 3795, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblVp"), QString(), {4560, 3840, 3795, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblVpp"), QString(), {4560, 4080, 3795, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblelettrolitico"), QString(), {4560, 4320, 3795, 255},
              {.family = SansSerif, .points = 8.25, .bold = true, .fore = darkRed});

    // Each ripple figure goes on from the one shown before it; the
    // capacitance in whole microfarads, without grouping.
    static constexpr ResultRow resultRows[] = {
        {"lblV", "%1", {figure::typed()}},
        {"lblC", "%1", {figure::size(0).plain().coarse(Coarse::Minimum)}},
        {"lblVeff", "VOLT EFFICACI DEL RIPPLE = %1", {figure::reading(3)}},
        {"lblVp", "VOLT DI PICCO DEL RIPPLE = %1", {figure::reading(3)}},
        {"lblVpp", "VOLT PICCO-PICCO DEL RIPPLE = %1", {figure::reading(3)}},
        {"lblelettrolitico",
         "CAPACITA' IN microFarad : %1",
         {figure::size(0).plain().coarse(Coarse::Minimum)}},
    };
    // The rows are bound to the empty labels made above by name; the writes in cmdcalcola_Click
    // address them by the same names.
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmripple::Form_Load() {
    // The outer size is set, frame included. Before the window is shown the
    // frame is not known yet; the layout's own frame (120 x 505 twips) stands in.
    const QSize frame = frameGeometry().size() - size();
    const int frameWidth = frame.width() > 0 ? toTwips(frame.width()) : 120;
    const int frameHeight = frame.height() > 0 ? toTwips(frame.height()) : 505;
    // The outer size is 8595 by 5200 twips; with the fallback frame the client becomes 8475 by
    // 4695, the size given to design() in the constructor.
    resizeClientTwips(8595 - frameWidth, 5200 - frameHeight);
}

void frmripple::cmdcalcola_Click() {
    const double percent = parseLeadingNumber(txtpercentuale->text());
    const double volts = parseLeadingNumber(txtvolt->text());
    const ReservoirCapacitor r = reservoirCapacitor(percent, volts, parseLeadingNumber(txtcorrente->text()));
    // Whichever field lacks data, the refusal points at the percentage field.
    if (r.verdict == Verdict::MissingData) {
        refuse(txtpercentuale, Messages::missingData);
        return;
    }
    // Any other verdict returns silently, leaving the last results on show.
    if (r.verdict != Verdict::Computed) return;
    ResultLines &out = results();
    // The voltage beside the drawing is the one typed, not a value taken from the result.
    out.write("lblV", volts);
    out.write("lblC", r.microfarads);
    out.write("lblVeff", r.rms);
    out.write("lblVp", r.peak);
    out.write("lblVpp", r.peakToPeak);
    // The same microfarads appear twice: beside the drawn C and in the sentence under the ripple
    // lines.
    out.write("lblelettrolitico", r.microfarads);
}

// Makes frmripple known to the form registry.
void registerReservoirWindows(FormRegistry &registry) {
    registry.add<frmripple>();
}
