/*
 * Lays out a divider of two resistors across a supply and computes it on demand. The constructor
 * draws the circuit, builds three input rows and declares the result lines by name.
 * cmdcalcola_Click parses the three fields, passes them to resistiveDivider and writes the partial
 * voltages, the current and the supply through those names. Nothing is kept between clicks: each
 * one starts again from the fields.
 */
#include "levels/divider.h"
#include "levels/calc/divider.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "levels/levellooks.h"

void registerDividerWindows(FormRegistry &registry) {
    registry.add<frmpartitori>();
}

// The shared State is taken but not named, so this window keeps nothing across openings.
frmpartitori::frmpartitori(State &) {
    design(QStringLiteral("PARTITORI RESISTIVI"), 7215, 4590);

    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("FISSATI I VALORI DELLA TENSIONE DI ALIMENTAZIONE E DELLE RESISTENZE, SI OTTENGONO "
                       "LE RISPETTIVE TENSIONI PARZIALI"),
        {120, 120, 6975, 495}, {.bold = true, .fore = Colours::darkGreen});

    // The supply across two resistors, one above the other.
    const QColor darkOrange(255, 140, 0);
    auto *drawing = new Schematic(this);
    // Wires run from the upper terminal down to R1's top pin at 1320, from R1's lower end at 2040
    // to R2's top at 2400, and from R2's bottom at 3120 to the lower terminal.
    drawing->pen(Colours::black)
        .terminal({480, 1020})
        .line(525, 1020, 1200, 1020)
        .line(1200, 1020, 1200, 1320)
        .line(1200, 2040, 1200, 2400)
        .line(1200, 3120, 1200, 3420)
        .line(525, 3420, 1200, 3420)
        .terminal({480, 3420});
    // The orange rectangles span the same heights as the pins given to R1 and R2 below, so each
    // body covers its part.
    drawing->fill(darkOrange).rect(1080, 1320, 240, 720).rect(1080, 2400, 240, 720);
    drawing->fill(QColor())
        .part(Circuit::Kind::Resistor, QStringLiteral("R1"),
              {{QStringLiteral("a"), {1200, 1320}}, {QStringLiteral("b"), {1200, 2040}}})
        .part(Circuit::Kind::Resistor, QStringLiteral("R2"),
              {{QStringLiteral("a"), {1200, 2400}}, {QStringLiteral("b"), {1200, 3120}}});

    makeLabel(this, QStringLiteral("lblV"), QStringLiteral("Volt"), {240, 720, 1455, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblR1"), QStringLiteral("R1"), {1440, 1560, 375, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblR2"), QStringLiteral("R2"), {1440, 2640, 375, 255}, Looks::prompt);
    // A partial voltage of a hundred kilovolts and more takes a second line,
    // below its unit: the captions on the right leave no more width.
    const Look partial{.bold = true, .align = Qt::AlignLeft | Qt::AlignTop};
    // Each partial voltage sits level with its resistor's caption, at 1560 and 2640. It is 480
    // twips tall to hold the two lines the note above describes.
    makeLabel(this, QStringLiteral("lblV1"), QString(), {1860, 1560, 1095, 480}, partial);
    makeLabel(this, QStringLiteral("lblV2"), QString(), {1860, 2640, 1095, 480}, partial);
    static constexpr InputRow rows[] = {
        {"txtV", "Label5", "TENSIONE DI ALIMENTAZIONE", "usa il punto per i decimali"},
        {"txtR1", "Label6", "VALORE di R 1 in OHM"},
        {"txtR2", "Label7", "VALORE di R 2 in OHM"},
    };
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 3000,
                                          .labelWidth = 2715,
                                          .fieldLeft = 5760,
                                          .fieldWidth = 1215,
                                          .top = 960,
                                          .pitch = 600,
                                          .fieldLook = LevelLooks::field});
    txtV = made.field("txtV");
    txtR1 = made.field("txtR1");
    txtR2 = made.field("txtR2");

    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {3480, 2880, 1575, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {5400, 2880, 1575, 495}, QStringLiteral("E S C I"));

    // One label serves two rows below; the name written picks between the milliampere and the
    // ampere wording.
    makeLabel(this, QStringLiteral("lblcorrente"), QString(), {240, 3840, 6735, 285}, Looks::result);

    // A negative supply gives negative partial voltages; the current shows
    // without sign, to four decimals of an ampere, which are one of a
    // milliampere, and below that by its first two digits.
    static constexpr ResultRow resultRows[] = {
        {"lblV1", "Volt %1", {figure::signedReading(2)}},
        {"lblV2", "Volt %1", {figure::signedReading(2)}},
        {"lblcorrente", "LA CORRENTE E' :  %1  milliAmp.", {figure::reading(CurrentDecimals - 3).plain()}},
        {"lblcorrente", "LA CORRENTE E' :  %1  Amp.", {figure::reading(CurrentDecimals).plain()}, "amperes"},
        {"lblV", "V. %1", {figure::typed()}, nullptr, Cleared::Restored},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmpartitori::cmdcalcola_Click() {
    const double v = parseLeadingNumber(txtV->text());
    const double r1 = parseLeadingNumber(txtR1->text());
    // R2 is held in single precision: a value beyond it is that field's to mend.
    faultCursor(txtR2);
    const float r2 = checked::single(parseLeadingNumber(txtR2->text()));
    // The cursor points at txtR2 only for this narrowing and is cleared at once, so the
    // calculation that follows is not laid at R2's field.
    faultCursor(nullptr);
    const DividerResult r = resistiveDivider(v, r1, r2);
    // Any verdict other than Computed refuses with the missing-data message on the supply field,
    // and no result line is written.
    if (r.verdict != Verdict::Computed) return refuse(txtV, Messages::missingData);
    ResultLines &lines = results();
    lines.write("lblV1", r.v1);
    lines.write("lblV2", r.v2);
    // When the result asks for milliamperes, the current, in amperes, is scaled by a thousand:
    // 0.0125 A is written as 12.5. That row's mask has three decimals fewer, so both rows resolve
    // the same step.
    if (r.inMilliamps)
        lines.write("lblcorrente", r.current * 1000.0);
    else
        lines.write("amperes", r.current);
    // The supply is written last, into the caption over the drawing, and only once a computation
    // has succeeded.
    lines.write("lblV", v);
}
