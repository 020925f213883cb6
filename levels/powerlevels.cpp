/*
 * Converts power and voltage levels in three windows. frmdBW and frmdBmicrovolt convert on each
 * change of their field: the option sets the mode, the parsed text goes to a calc function, and
 * any verdict but Computed empties the results without a message. frmvoltwatt waits for CALCOLA
 * and takes a power in the range of the chosen option plus an impedance. It shows the rms voltage
 * and the dBm, and refuses missing data with a message. Results go through declared rows, and
 * several rows share one label: the key given to write picks which formatting applies.
 */
#include "levels/powerlevels.h"

#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "levels/levellooks.h"

#include <QApplication>
#include <QPalette>

namespace {
// Small caption above each result box of frmdBW; the value look below also serves frmdBmicrovolt's
// single result.
const Look header{.family = SansSerif, .points = 6.75, .bold = true, .align = Qt::AlignCenter};
const Look value{.family = SansSerif,
                 .points = 9.75,
                 .bold = true,
                 .fore = Colours::blue,
                 .back = Colours::white,
                 .align = Qt::AlignCenter,
                 .border = true};

// Caption for the power header, from the unit the conversion picked; a value outside the
// enumeration gets an empty caption.
QString powerUnitName(PowerUnit unit) {
    switch (unit) {
    case PowerUnit::Watt:
        return QStringLiteral("Watt");
    case PowerUnit::MilliWatt:
        return QStringLiteral("milliWatt");
    case PowerUnit::MicroWatt:
        return QStringLiteral("microWatt");
    case PowerUnit::NanoWatt:
        return QStringLiteral("nanoWatt");
    case PowerUnit::PicoWatt:
        return QStringLiteral("picoWatt");
    case PowerUnit::FemtoWatt:
        return QStringLiteral("femtoWatt");
    }
    return {};
}

// The same for the volt headers; frmvoltwatt uppercases it for its result line.
QString voltUnitName(VoltUnit unit) {
    switch (unit) {
    case VoltUnit::Volt:
        return QStringLiteral("Volt");
    case VoltUnit::MilliVolt:
        return QStringLiteral("milliVolt");
    case VoltUnit::MicroVolt:
        return QStringLiteral("microVolt");
    }
    return {};
}
} // namespace

frmdBW::frmdBW(State &) {
    design(QStringLiteral("Conversioni dBWatt - dBmilliWatt in Watt - Volt"), 7620, 5280);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" Opzioni "),
                             {120, 120, 3135, 1335}, Looks::prompt);
    Option1.add(Frame1, 0, QStringLiteral("Da dBW a Watt"), {180, 270, 2835, 285}, Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("Da dBm a Watt, Volt e dBuV"), {180, 600, 2835, 285},
                Looks::prompt);
    Option1.add(Frame1, 2, QStringLiteral("Da Watt a dBW"), {180, 930, 2835, 285}, Looks::prompt);
    // Option 0 is checked at the start, matching the field's initial dBW caption.
    Option1[0]->setChecked(true);

    lblinput = makeLabel(this, QStringLiteral("lblinput"), QStringLiteral("dBW"), {3480, 240, 1695, 255},
                         Looks::darkBlueTitle);
    txtinput = makeField(this, QStringLiteral("txtinput"), {3480, 540, 1695, 375},
                         withTip(Looks::field, QStringLiteral("inserisci il valore")));
    lblnota = makeLabel(this, QStringLiteral("lblnota"), QString(), {3480, 1020, 4020, 435}, Looks::plainRed);

    auto *Frameoutput = makeFrame(this, QStringLiteral("Frameoutput"), QString(), {120, 1560, 7380, 1035});
    // Each result a header above its value.
    static const char *const names[5][2] = {{"lbloutput1", "lblout1"},
                                            {"lbloutput2", "lblout2"},
                                            {"lblout50", "lblvolt50"},
                                            {"lblout75", "lblvolt75"},
                                            {"lbloutdbuv", "lbldbuv"}};
    // Five columns 1455 apart from left 90: the last starts at 5910, and its width of 1395 ends it
    // at 7305, inside the frame's 7380.
    for (int i = 0; i < 5; ++i) {
        const int left = 90 + i * 1455;
        makeLabel(Frameoutput, QString::fromLatin1(names[i][0]), QString(), {left, 180, 1395, 315}, header);
        makeLabel(Frameoutput, QString::fromLatin1(names[i][1]), QString(), {left, 540, 1395, 375}, value);
    }
    Frameoutput->hide();

    // Each value below its header, which names the quantity or its unit. A
    // level a hair from 1 W or 1 mW is a few ten-thousandths of a decibel,
    // microwatts in watts develop less than a hundredth of a volt: both show
    // their first two digits. Below 1 W the milliwatts are the watts as shown,
    // a thousand times; the dBuV are the typed dBm on another reference.
    static constexpr ResultRow resultRows[] = {
        {"lbloutput1", "%1", {figure::word()}},
        {"lblout1", "%1", {figure::level(3)}, "dbmOfDbw"},
        {"lblout1", "%1", {figure::level(2)}},
        {"lbloutput2", "%1", {figure::word()}},
        {"lblout2", "%1", {figure::reading(3)}, "wattsOfDbw"},
        {"lblout2", "%1", {figure::reading(0).exact()}, "milliwattsOfDbw"},
        {"lblout2", "%1", {figure::reading(2)}},
        {"lblout2", "%1", {figure::level(2)}, "dbmOfWatts"},
        {"lblout50", "%1 su 50 ohm", {figure::word()}},
        {"lblvolt50", "%1", {figure::reading(2)}},
        {"lblout75", "%1 su 75 ohm", {figure::word()}},
        {"lblvolt75", "%1", {figure::reading(2)}},
        {"lbloutdbuv", "dB\u00b5V su 50 ohm"},
        {"lbldbuv", "%1", {figure::level(0).exact()}},
    };
    // A row is reached by its fourth field where one is given, otherwise by its label's name, so
    // one label can carry several formats.
    declareResults(resultRows, {.frame = "Frameoutput"});

    makeDecimalHint(this, QStringLiteral("lblpuntovirgola"), {120, 2700, 4215, 255}, Looks::hint,
                    QStringLiteral("SEPARARE I DECIMALI CON IL PUNTO"));
    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral(
                  "IL dBW E' USATO DI SOLITO PER POTENZE SUPERIORI AL WATT     0 dBW = 1 WATT    IL dBm  E' "
                  "USATO DI SOLITO PER POTENZE INFERIORI  AL WATT     0 dBm = 1 milliWatt"),
              {120, 3060, 7380, 495}, LevelLooks::advice);
    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral(
            "Quando si devono trattare entit\u00e0 molto piccole, al posto dei dB e dei uV, conviene usare "
            "i dBm (dBmilliWatt) o i dBuVolt (dBmicroVolt) che rappresentano un reale valore di potenza "
            "o tensione in quanto calcolati prendendo come riferimento una reale unit\u00e0 di misura: "
            "il milliWatt o il microVolt."),
        {120, 3660, 7380, 855}, Looks::note);
    makeCallSign(this, QStringLiteral("lblzorva"), {120, 4800, 1095, 255}, LevelLooks::callSign);
    makeExitButton(this, QStringLiteral("cmdesci"), {5805, 4680, 1695, 435}, QStringLiteral("E S C I"),
                   Looks::button);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    // Out of range, no watts, negative or too many watts: nothing to show,
    // and no message while the user types.
    onLiveChange(
        this, txtinput, [this] { txtinput_Change(); }, [this] { results().clear(); });
}

void frmdBW::Option1_Click(int index) {
    // The cast needs the options in PowerInput's order (0 dBW, 1 dBm, 2 watts), the same order as
    // the inputs and notes arrays below.
    input = static_cast<PowerInput>(index);
    // Emptying the field converts the empty text once, in the mode chosen.
    txtinput->clear();
    results().clear();
    Option1.highlightChosen(Colours::darkBlue, QApplication::palette().color(QPalette::ButtonText));
    static const char *const inputs[] = {"dBW", "dBm", "Watt"};
    static const char *const notes[] = {"calcolabili da -30 dBWatt a + 50 dBWatt",
                                        "calcolabili da -120 a +80 dBm  (da 1 femtoWatt a 100 kiloWatt)",
                                        "calcolabili da 0.1 mWatt a 100.000 Watt"};
    // Both arrays are indexed by the option, so the index must stay within 0 to 2.
    lblinput->setText(QString::fromLatin1(inputs[index]));
    lblnota->setText(QString::fromLatin1(notes[index]));
}

// Runs on each change of the field. The switch writes the two level or power pairs for the mode,
// and then the voltages across 50 and 75 ohm follow in every mode.
void frmdBW::txtinput_Change() {
    const double x = parseLeadingNumber(txtinput->text());
    const PowerLevel r = convertPowerLevel(input, x);
    // A refused value empties every row, not only the rows this mode would write.
    if (r.verdict != Verdict::Computed) return results().clear();
    ResultLines &lines = results();
    switch (input) {
    case PowerInput::Dbw:
        lines.write("lbloutput1", "dBm");
        lines.write("dbmOfDbw", r.value1);
        lines.write("lbloutput2", powerUnitName(r.powerUnit));
        // When the conversion picked milliwatts, the power goes through the exact row with no
        // decimals; any other unit goes through the three-decimal row.
        lines.write(r.powerUnit == PowerUnit::MilliWatt ? "milliwattsOfDbw" : "wattsOfDbw", r.value2);
        break;
    case PowerInput::Dbm:
        lines.write("lbloutput1", "dBW");
        lines.write("lblout1", r.value1);
        lines.write("lbloutput2", powerUnitName(r.powerUnit));
        lines.write("lblout2", r.value2);
        // Only dBm input shows dBµV: that header row has fixed text and takes no value.
        lines.write("lbloutdbuv");
        lines.write("lbldbuv", r.dbuv);
        break;
    case PowerInput::Watts:
        lines.write("lbloutput1", "dBW");
        lines.write("lblout1", r.value1);
        lines.write("lbloutput2", "dBm");
        // For example, 0.5 W gives about -3.01 dBW and 26.99 dBm, each on a two-decimal level row.
        lines.write("dbmOfWatts", r.value2);
        break;
    }
    // One voltage unit serves both impedances, so both volt headers read the same.
    const QString volts = voltUnitName(r.voltUnit);
    lines.write("lblout50", volts);
    lines.write("lblvolt50", r.volts50);
    lines.write("lblout75", volts);
    lines.write("lblvolt75", r.volts75);
}

// ---------------------------------------------------------------------------
// dB microvolt

frmdBmicrovolt::frmdBmicrovolt(State &) {
    design(QStringLiteral("dBmicrovolt RIFERITO AD IMPEDENZE DI 75 Ohm"), 6360, 3960);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" Opzioni di calcolo  "),
                             {120, 120, 2895, 1035}, Looks::prompt);
    Option1.add(Frame1, 0, QStringLiteral("da microvolt a dBmicrovolt"), {150, 270, 2655, 285},
                Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("da dBmicroV a microvolt"), {150, 630, 2655, 285}, Looks::prompt);

    lblinput = makeLabel(this, QStringLiteral("lblinput"), QString(), {3240, 180, 2955, 255}, Looks::prompt);
    txtin = makeField(this, QStringLiteral("txtin"), {3240, 480, 1695, 375}, Looks::field);
    lbloutput =
        makeLabel(this, QStringLiteral("lbloutput"), QString(), {3240, 1020, 2955, 255}, Looks::prompt);
    // The result caption stays hidden until the field first changes, when emptyResult or a
    // computed result shows it.
    lbloutput->hide();
    makeLabel(this, QStringLiteral("lblout"), QString(), {3240, 1320, 1695, 375}, value);
    // Both kept in single precision: the level to two decimals, however
    // close to 0 dB, and the microvolts as the mask "#,##0.##" rounds them.
    static constexpr ResultRow resultRows[] = {
        {"lblout", "%1", {figure::level(2).single()}, "decibels"},
        {"lblout", "%1", {figure::reading(2).single()}, "microvolts"},
    };
    declareResults(resultRows);

    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("Il dB microvolt E' UNA UNITA' DI MISURA, USATA IN CAMPO TELEVISIVO, CHE ESPRIME IL "
                       "GUADAGNO O L' ATTENUAZIONE IN TENSIONE SU DI UN CARICO DA 75 OHM."),
        {120, 1920, 6120, 735}, LevelLooks::advice);
    makeDecimalHint(this, QStringLiteral("Label2"), {120, 2760, 6120, 255}, Looks::plainRed,
                    QStringLiteral("usare il punto del tastierino numerico per i decimali"));
    makeCallSign(this, QStringLiteral("lblzorva"), {120, 3480, 1095, 255}, LevelLooks::callSign);
    makeExitButton(this, QStringLiteral("cmdesci"), {4500, 3360, 1695, 435}, QStringLiteral("E S C I"),
                   Looks::button);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onLiveChange(
        this, txtin, [this] { txtin_Change(); }, [this] { emptyResult(); });
}

void frmdBmicrovolt::Option1_Click(int index) {
    // The result is not cleared here: emptying the field leaves that to the field's change
    // handlers.
    txtin->clear();
    if (index == 0) {
        lblinput->setText(QStringLiteral("DIGITARE I microvolt"));
        lbloutput->setText(QStringLiteral("CORRISPONDE A dBmicrovolt : "));
    } else {
        lblinput->setText(QStringLiteral("DIGITARE I dBmicrovolt"));
        lbloutput->setText(QStringLiteral("CORRISPONDE A microvolt"));
    }
}

// Shared by the emptied field and a refused value: both leave no result, but both show its
// caption.
void frmdBmicrovolt::emptyResult() {
    results().clear();
    lbloutput->show();
}

void frmdBmicrovolt::txtin_Change() {
    const double input = parseLeadingNumber(txtin->text());
    // Only option 0 converts microvolts to dB; any other value of chosen() reads the field as
    // dBµV.
    const bool toDecibels = Option1.chosen() == 0;
    const MicrovoltLevel r = toDecibels ? decibelMicrovolts(input) : microvoltsOfDecibels(input);
    // A negative voltage, or a level beyond 120 dB either side of 1
    // microvolt: nothing to show, and no message while the user types.
    if (r.verdict != Verdict::Computed) return emptyResult();
    // Both rows fill the same label, and the key picks the single-precision format of the quantity
    // computed.
    results().write(toDecibels ? "decibels" : "microvolts", r.value);
    lbloutput->show();
}

// ---------------------------------------------------------------------------
// Power, impedance, voltage and dBm

namespace {
// The power unit shown beside the field, by PowerRange.
const char *const powerInputs[8] = {nullptr,    "WATT",     "milliWATT", "microWATT",
                                    "nanoWATT", "nanoWatt", "picoWATT",  "femtoWATT"};
} // namespace

// st holds the chosen option in its unit field, and cmdcalcola_Click reads that value as the
// PowerRange.
frmvoltwatt::frmvoltwatt(State &state) : st(state) {
    design(QStringLiteral("VALORE IN dBm  IN RAPPORTO ALLA POTENZA E ALL' IMPEDENZA"), 8415, 4920);

    // Created in the order of the keyboard's tab: the first option, the two
    // fields, then the other options.
    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {120, 60, 4455, 2655});
    // Options run from 1 to 7, and the same number indexes powerInputs and is cast to PowerRange,
    // so index 0 is never shown. Ranges 4 and 5 both take nanowatts and differ only in the voltage
    // unit.
    static const char *const captions[8] = {nullptr,
                                            "DA WATT A VOLT E dBm",
                                            "DA MILLIWATT A MILLIVOLT E dBm",
                                            "DA MICROWATT A MILLIVOLT E dBm",
                                            "DA NANOWATT A MILLIVOLT E dBm",
                                            "DA NANOWATT A MICROVOLT E dBm",
                                            "DA PICOWATT A MICROVOLT E dBm",
                                            "DA FEMTOWATT A MICROVOLT E dBm"};
    auto addOption = [&](int i) {
        // Options are 345 apart: option 7 starts at 180 + 6 × 345 = 2250 and ends at 2535, inside
        // the frame's height of 2655.
        Option1.add(Frame1, i, QString::fromLatin1(captions[i]), {180, 180 + (i - 1) * 345, 4155, 285},
                    Looks::prompt);
    };
    addOption(1);
    // The impedance field opens holding 50, so at first only the power needs typing.
    txtohm = makeField(this, QStringLiteral("txtohm"), {4800, 1200, 1455, 375}, Looks::field,
                       QStringLiteral("50"));
    txtinput = makeField(this, QStringLiteral("txtinput"), {4800, 540, 1455, 375}, Looks::field);
    for (int i = 2; i <= 7; ++i)
        addOption(i);
    lblinput =
        makeLabel(this, QStringLiteral("lblinput"), QString(), {4800, 240, 1935, 255}, Looks::darkBlueTitle);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("OHM"), {6360, 1260, 735, 255},
              Looks::darkBlueTitle);
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {4800, 1860, 1575, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {6600, 1860, 1575, 495}, QStringLiteral("E S C I"),
                   Looks::button);

    makeLabel(this, QStringLiteral("lbloutput"), QString(), {120, 2940, 8175, 375}, Looks::largeResult);
    makeLabel(this, QStringLiteral("lbldbm"), QString(), {120, 3420, 8175, 375}, Looks::largeResult);
    // The voltage in the unit of the chosen option. A level a hair from
    // 1 mW shows its first two digits, not 0.
    static constexpr ResultRow resultRows[] = {
        {"lbloutput", "%1 %2 rms", {figure::reading(3), figure::word()}},
        {"lbldbm", "PARI A  %1 dBm", {figure::level(1).plain()}},
    };
    // Editing either field, like changing the option, clears the results, so the voltage never
    // stands beside inputs it did not come from.
    declareResults(resultRows).clearedBy({txtinput, txtohm});
    makeDecimalHint(this, QStringLiteral("Label2"), {120, 4020, 5535, 255});
    makeCallSign(this, QStringLiteral("lblzorva"), {120, 4500, 1095, 255}, LevelLooks::callSign);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmvoltwatt::Option1_Click(int index) {
    // Kept in the shared state rather than in this window, and read back at each calculation.
    st.unit = index;
    lblinput->setText(QString::fromLatin1(powerInputs[index]));
    results().clear();
}

void frmvoltwatt::cmdcalcola_Click() {
    const double ohms = parseLeadingNumber(txtohm->text());
    const double power = parseLeadingNumber(txtinput->text());
    // The range sets the unit of the typed power; the calculation returns the voltage together
    // with its own unit.
    const PowerAcrossImpedance r = powerAcrossImpedance(static_cast<PowerRange>(st.unit), power, ohms);
    // Any verdict but Computed refuses with the missing-data message and puts the cursor in the
    // impedance field, leaving the rows as they were.
    if (r.verdict != Verdict::Computed) return refuse(txtohm, Messages::missingData);
    // The unit name is uppercased to match the window's all-capitals captions.
    results().write("lbloutput", {r.volts, voltUnitName(r.voltUnit).toUpper()});
    results().write("lbldbm", r.dbm);
}

// Adds all three windows of this file to the registry, each by its type.
void registerPowerLevelWindows(FormRegistry &registry) {
    registry.add<frmdBW>();
    registry.add<frmdBmicrovolt>();
    registry.add<frmvoltwatt>();
}
