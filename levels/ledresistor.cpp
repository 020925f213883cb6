/*
 * Builds the window that finds the series resistor of a LED: six option buttons pick the colour,
 * and the supply field is recomputed on every edit. Option1_Click stores the colour's voltage in
 * the shared State and shows the table's two sentences. txttensione_Change reads that stored
 * voltage, so until a colour is picked it stays at the State's default of zero. Results go through
 * declared result rows, one of which shows the supply as ledResistor returned it when that differs
 * from the typed value.
 */
#include "levels/ledresistor.h"
#include "levels/calc/ledresistor.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/schematic.h"

namespace {
// By LedColour: the option, the sentence on the LED's voltage and the least supply.
struct ColourTexts {
    // Each entry holds the button caption and the two sentences that go to lblled and lblvoltled.
    QString option, voltage, minimum;
};
// Row i serves option button i and is also cast to LedColour in Option1_Click, so the rows must
// keep that enum's order; the loop below makes one button per row, six in all.
const ColourTexts colours[] = {
    {QStringLiteral("LED ROSSO"), QStringLiteral("LA TENSIONE DA APPLICARE AI DIODI ROSSI E' 1,8 VOLT."),
     QStringLiteral("ALIMENTAZIONE MINIMA 1,8 VOLT ")},
    {QStringLiteral("LED VERDE"), QStringLiteral("LA TENSIONE DA APPLICARE AI DIODI VERDI E' 2 VOLT."),
     QStringLiteral("ALIMENTAZIONE MINIMA 2 VOLT ")},
    {QStringLiteral("LED GIALLO"), QStringLiteral("LA TENSIONE DA APPLICARE AI DIODI GIALLI E' 1,9 VOLT."),
     QStringLiteral("ALIMENTAZIONE MINIMA 1,9 VOLT ")},
    {QStringLiteral("LED ARANCIO"), QStringLiteral("LA TENSIONE DA APPLICARE AI DIODI ARANCIO E' 2 VOLT."),
     QStringLiteral("ALIMENTAZIONE MINIMA 2 VOLT ")},
    {QStringLiteral("LED BLU"), QStringLiteral("LA TENSIONE DA APPLICARE AI DIODI BLU E' 3 VOLT."),
     QStringLiteral("ALIMENTAZIONE MINIMA 3 VOLT ")},
    {QStringLiteral("LED BIANCO"), QStringLiteral("LA TENSIONE DA APPLICARE AI DIODI BIANCHI E' 3 VOLT."),
     QStringLiteral("ALIMENTAZIONE MINIMA 3 VOLT ")},
};
} // namespace

void registerLedResistorWindows(FormRegistry &registry) {
    registry.add<frmled>();
}

frmled::frmled(State &state) : st(state) {
    design(QStringLiteral("ALIMENTAZIONE DIODI LED"), 8355, 5970);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "CALCOLO  DEL VALORE DELLA RESISTENZA LIMITATRICE DA PORRE  IN  SERIE ALLA TENSIONE DI "
                  "ALIMENTAZIONE   -   UTILIZZARE IL VALORE STANDARD PIU' PROSSIMO"),
              {120, 120, 8115, 495}, Looks::prompt);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" Seleziona il tipo di led "),
                             {120, 780, 2535, 2895}, Looks::prompt);
    // Buttons stand 420 apart: the first at 360, the sixth at 360 + 5 × 420 = 2460.
    for (int i = 0; i < 6; ++i)
        Option1.add(Frame1, i, colours[i].option, {240, 360 + i * 420, 2055, 315}, Looks::prompt);

    // Supply terminal, resistor, LED and the far terminal on one line.
    auto *drawing = new Schematic(this);
    drawing->pen(Colours::black).terminal({3120, 1320}).line(3165, 1320, 3480, 1320);
    {
        // The two red strokes in this scope cross at (3120, 1020), a plus sign above the supply
        // terminal.
        Schematic::Sketch sign(*drawing);
        drawing->pen(Colours::red, 2).line(3020, 1020, 3220, 1020).line(3120, 920, 3120, 1120);
    }
    drawing->pen(Colours::blue, 2).resistor({3480, 1320}, {4680, 1320});
    drawing->pen(Colours::black).line(4680, 1320, 5280, 1320).diode({5280, 1320}, {5880, 1320});
    {
        // The light the LED gives off.
        Schematic::Sketch light(*drawing);
        // Two arrows, each a shaft and two short barbs meeting at its upper-right tip, pointing
        // away from the diode.
        drawing->pen(Colours::red)
            .line(5520, 1080, 5700, 900)
            .line(5700, 900, 5671, 985)
            .line(5700, 900, 5615, 929)
            .line(5640, 1140, 5820, 960)
            .line(5820, 960, 5791, 1045)
            .line(5820, 960, 5735, 989);
    }
    drawing->pen(Colours::black).line(5880, 1320, 6555, 1320).terminal({6600, 1320});

    makeLabel(this, QStringLiteral("lbltensione"), QString(), {2760, 1560, 1215, 255}, Looks::prompt);
    // Shows a question mark before any resistor is written.
    makeLabel(this, QStringLiteral("lblohm"), QStringLiteral("?"), {3600, 1620, 1575, 255}, Looks::drawn);
    lblled = makeLabel(this, QStringLiteral("lblled"), QString(), {2880, 2220, 5355, 255}, Looks::prompt);
    lblvoltled =
        makeLabel(this, QStringLiteral("lblvoltled"), QString(), {2880, 2640, 5355, 255}, Looks::prompt);

    txttensione = makeField(this, QStringLiteral("txttensione"), {2880, 3180, 1695, 405},
                            {.points = 9.75,
                             .bold = true,
                             .fore = QColor(128, 64, 0),
                             .tip = QStringLiteral("Inserire il valore della tensione")});
    makeExitButton(this, QStringLiteral("cmdesci"), {6360, 3120, 1815, 495}, QStringLiteral("E S C I"));

    makeLabel(
        this, QStringLiteral("Label3"),
        QStringLiteral("LA TENSIONE DI ALIMENTAZIONE NORMALMENTE SI AGGIRA SUI 12 - 15 Volt  MA SE VOLETE "
                       "ESAGERARE IL PROGRAMMA ACCETTA FINO A  100.000  Volt  ! ! ! !"),
        {120, 3960, 8115, 735}, {.bold = true, .fore = Colours::blue, .back = Colours::lightGrey});
    makeCallSign(this, QStringLiteral("Label4"), {120, 5400, 1095, 255}, Looks::prompt);

    // An emptied field hides both lines until a value is typed again. The
    // resistor is kept in single precision; a supply a few millivolts above
    // the LED's own voltage asks for one below the last decimal.
    static constexpr ResultRow resultRows[] = {
        {"lbltensione", "%1 V.", {figure::typed()}, nullptr, Cleared::Hidden},
        // A supply above the window's limit is taken at the limit.
        {"lbltensione", "%1 V.", {figure::reading(0).plain()}, "supplyLimit", Cleared::Hidden},
        {"lblohm", "ohm %1", {figure::size(LedOhmsDecimals).single()}, nullptr, Cleared::Hidden},
    };
    declareResults(resultRows);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onLiveChange(
        this, txttensione, [this] { txttensione_Change(); }, [this] { results().clear(); });
}

// Picking a colour empties the supply field, stores the colour's voltage for the next computation
// and puts that colour's two sentences on the labels; index must lie in 0 to 5, as colours is read
// directly.
void frmled::Option1_Click(int index) {
    txttensione->setText(QString());
    st.vled = ledVoltage(static_cast<LedColour>(index));
    lblled->setText(colours[index].voltage);
    lblvoltled->setText(colours[index].minimum);
}

void frmled::txttensione_Change() {
    // An empty field clears both lines rather than computing from a zero supply.
    if (txttensione->text().isEmpty()) return results().clear();
    const double supply = parseLeadingNumber(txttensione->text());
    const LedResistorResult r = ledResistor(supply, st.vled);
    // Any verdict other than Computed clears the lines without a message, so typing a partial
    // value raises nothing.
    if (r.verdict != Verdict::Computed) return results().clear();
    // A supply equal to the LED's own voltage leaves no resistor to put in
    // series, which its figure refuses.
    ResultLines &lines = results();
    // When ledResistor hands back a supply other than the parsed one, the limit row shows that
    // value as a plain number; otherwise the typed row shows the field's own text. If 12 is typed
    // and the returned supply is also 12, the typed row writes "12 V.".
    lines.write(r.supply == supply ? "lbltensione" : "supplyLimit", r.supply);
    lines.write("lblohm", r.ohms);
}
