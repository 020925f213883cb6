/*
 * Computes the series resistor that feeds a zener diode from a higher supply, and the power that
 * resistor dissipates. Clicking one of three zener ratings stores a zener current in the shared
 * State. CALCOLA reads the supply voltage, zener voltage and load current and passes them, with
 * that stored current, to zenerDroppingResistor. It then turns the returned verdict into either a
 * refusal message or the results. The results appear twice: as small blue figures beside the parts
 * of the schematic and as two sentences below it.
 */
#include "levels/zener.h"
#include "levels/calc/zener.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

// Shown when the verdict is TooLarge.
const QString frmreszener::tooLargeMessage =
    QStringLiteral("RESISTENZA TROPPO ELEVATA: IL VALORE MASSIMO E' 32767 OHM");

frmreszener::frmreszener(State &state) : st(state) {
    design(QStringLiteral("CALCOLO DELLA RESISTENZA DI CADUTA"), 7590, 5700);

    auto *Frame1 =
        makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Zener utilizzato"), {240, 120, 7110, 855},
                  {.tip = QStringLiteral("selezionare la potenza del diodo zener")});
    Option1.add(Frame1, 0, QStringLiteral("Zener da 1/2 watt"), {240, 360, 2175, 315});
    Option1.add(Frame1, 1, QStringLiteral("Zener da 1 watt"), {2640, 360, 2055, 315});
    Option1.add(Frame1, 2, QStringLiteral("Zener da 2 watt"), {4920, 360, 2055, 315});

    static constexpr InputRow rows[] = {
        {"txtvcc", "Label3", "Tensione di alimentazione", "input tensione non stabilizzata"},
        {"txtvz", "Label4", "Tensione diodo zener", "Tens. stabilizzata"},
        {"txtma", "Label5", "Assorbimento in milliAmpere", "corrente assorbita dal circuito",
         "corrente assorbita dal circuito"}};
    // Here the labels sit to the right of their fields: labelLeft is 5160 against a fieldLeft of
    // 3960.
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 5160,
                                          .labelWidth = 2295,
                                          .fieldLeft = 3960,
                                          .fieldWidth = 1095,
                                          .top = 1320,
                                          .pitch = 600,
                                          .labelLook = {},
                                          .fieldLook = Looks::plainField});
    txtvcc = made.field("txtvcc");
    txtvz = made.field("txtvz");
    txtma = made.field("txtma");

    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {5400, 3960, 1935, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {5400, 4680, 1935, 495}, QStringLiteral("E S C I"));

    // The schematic: supply terminal, red dropping resistor, zener to ground, output terminal.
    auto *drawing = new Schematic(this);
    drawing->pen(Colours::black).terminal({480, 1800}).line(525, 1800, 960, 1800);
    drawing->pen(Colours::red, 2).resistor({960, 1800}, {2280, 1800});
    drawing->pen(Colours::black).line(2280, 1800, 3195, 1800).terminal({3240, 1800});
    drawing->dot({2640, 1800});
    drawing->line(2640, 1800, 2640, 2400)
        .diode({2640, 3000}, {2640, 2400}, true)
        .line(2640, 3000, 2640, 3480);
    drawing->ground({2640, 3480});
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("+ Vcc"), {300, 1380, 735, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Vz"), {3120, 1380, 495, 255}, Looks::prompt);

    // The three blue labels sit on the schematic: lblvcc by the supply terminal, lblohm by the
    // resistor and lblvz by the zener.
    const Look drawn{.fore = Colours::blue};
    makeLabel(this, QStringLiteral("lblvcc"), QString(), {240, 2040, 1215, 255}, drawn);
    makeLabel(this, QStringLiteral("lblohm"), QString(), {1080, 2160, 1335, 255}, drawn);
    makeLabel(this, QStringLiteral("lblvz"), QString(), {2880, 2580, 1215, 255}, drawn);
    makeLabel(this, QStringLiteral("lblohmlunga"), QString(), {240, 4200, 4935, 375}, Looks::result);
    makeLabel(this, QStringLiteral("lblwatt"), QString(), {240, 4800, 4935, 375}, Looks::result);

    // Whole ohms without grouping; below one ohm the first two digits.
    static constexpr Figure ohms = figure::wholeSize(Whole::Int16).plain();
    // lblohm and lblohmlunga share the ohms figure, so the value on the drawing and the one in the
    // sentence are formatted alike.
    static constexpr ResultRow resultRows[] = {
        {"lblvcc", "%1 V", {figure::typed()}},
        {"lblohm", "%1 ohm", {ohms}},
        {"lblvz", "%1 V", {figure::typed()}},
        {"lblohmlunga", "Valore della resistenza = Ohm %1", {ohms}},
        {"lblwatt", "Dissipazione in Watt = %1", {figure::readingSingle()}},
    };
    declareResults(resultRows);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmreszener::Option1_Click(int index) {
    // The option index picks the current: 0 (half watt) gives 20 mA, 1 (one watt) 30 mA and 2 (two
    // watt) 40 mA.
    static constexpr int16_t zenerCurrent[] = {20, 30, 40};
    st.iz = zenerCurrent[index];
}

void frmreszener::cmdcalcola_Click() {
    const double vcc = parseLeadingNumber(txtvcc->text());
    const double vz = parseLeadingNumber(txtvz->text());
    const double ma = parseLeadingNumber(txtma->text());
    // st.iz holds whatever the last option click stored, and a State left at its default passes 0.
    const ZenerResult r = zenerDroppingResistor(vcc, vz, ma, st.iz);
    // Each refusal puts focus on the supply field, whichever value caused it; Inverted,
    // MissingData and TooLarge each get their own message.
    switch (r.verdict) {
    case Verdict::Computed:
        break;
    case Verdict::Inverted:
        return refuse(txtvcc, QStringLiteral("VALORI DI TENSIONE ERRATI"));
    case Verdict::MissingData:
        return refuse(txtvcc, Messages::missingData);
    case Verdict::TooLarge:
        return refuse(txtvcc, tooLargeMessage);
    default:
        return; // a negative value: nothing happens
    }
    // Equal voltages leave no drop to make: a resistor of 0 ohm is none to
    // build, which its figure refuses.
    ResultLines &lines = results();
    // The supply and zener voltages are copied onto the drawing beside their parts, along with the
    // resistor value.
    lines.write("lblvcc", vcc);
    lines.write("lblohm", r.ohms);
    lines.write("lblvz", vz);
    lines.write("lblohmlunga", r.ohms);
    lines.write("lblwatt", r.watts);
}
