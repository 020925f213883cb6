/*
 * Builds the helical antenna window: frequency and turns inputs, a calculate button, six result
 * lines, a hidden wire-size warning, and a drawing of the reflector, support and turns with three
 * measured labels. The constructor declares every result row before it connects the button, so
 * each name that cmdcalcola_Click writes is already known. On a click, both typed numbers go to
 * helix(), and its verdict either refuses at the field at fault or writes every result. The
 * drawing's labels repeat the disc, turn diameter and spacing from the text lines.
 */
#include "antennas/helix.h"

#include "antennas/antennalayouts.h"
#include "antennas/calc/helix.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

frmantelicoidale::frmantelicoidale(State &) {
    design(QStringLiteral("ANTENNA ELICOIDALE"), 10560, 6240);

    const InputRow rows[] = {{"txtfrequenza", "Label4", "FREQUENZA IN MHz", "da 430 a 1500 MHz"},
                             {"txtspire", "lblspire", "NUMERO SPIRE", "da 6 a 22 spire"}};
    const InputRows made = makeInputRows(this, rows, blueFieldColumn(2055, 2400, 1215));
    txtfrequenza = made.field("txtfrequenza");
    txtspire = made.field("txtspire");
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {3960, 240, 1815, 435}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {3960, 780, 1815, 435}, QStringLiteral("E S C I"),
                   Looks::button);

    const char *names[] = {"lbllambda", "lbldd", "lblds", "lblsp", "lbllobo", "lblguadagno"};
    // Rows sit 420 apart from 1560, so the sixth starts at 1560 + 5 * 420 = 3660, clear of the
    // warning at 4200.
    for (int i = 0; i < 6; ++i)
        makeLabel(this, QString::fromLatin1(names[i]), QString(), {240, 1560 + i * 420, 5535, 300},
                  Looks::result);
    // Hidden until a computed design writes it; its row is declared Cleared::Hidden.
    makeLabel(this, QStringLiteral("lbl1"), QString(), {240, 4200, 5535, 255}, Looks::warning)->hide();
    makeCallSign(this, QStringLiteral("Label1"), {240, 5760, 1215, 255});

    // The reflector disc seen edge on, the support, and the turns along it.
    // The helix is fed from a coaxial socket set in the reflector, level with
    // the first turn's start: the reflector ends on the socket's shell, and
    // the pin's lead runs out to the first turn.
    auto *drawing = new Schematic(this);
    // Seven turns are always drawn, whatever count is typed. They end at 6960 + 7 * 480 = 10320,
    // and the boom, 240 further, reaches 10560, the window's width.
    constexpr int disc = 6600, axis = 3000, first = 6960, pitch = 480, turns = 7, radius = 600;
    // The socket is level with axis + radius, where the first turn starts.
    constexpr QPoint socket(disc, axis + radius);
    const QPoint upper = Schematic::coaxShell(socket, Qt::TopEdge),
                 lower = Schematic::coaxShell(socket, Qt::BottomEdge),
                 pin = Schematic::coaxPin(socket, Qt::RightEdge);
    // The support goes first, behind the reflector, which stays whole over
    // it. The reflector's square ends stop on the shell's ring, not inside it.
    {
        // The support is an insulating boom, no conductor.
        Schematic::Sketch boom(*drawing);
        drawing->pen(Colours::lightGrey, 4).line(disc, axis, first + turns * pitch + 240, axis);
    }
    // Each half of the reflector stops 30 short of the shell's top or bottom point, so its square
    // end does not enter the ring.
    drawing->pen(Colours::black, 5)
        .line(disc, axis - 1500, upper.x(), upper.y() - 30)
        .line(lower.x(), lower.y() + 30, disc, axis + 1500);
    drawing->pen(Colours::black, 2).coaxSocket(socket);
    drawing->pen(Colours::darkBlue, 2).line(pin.x(), pin.y(), first, axis + radius);
    // Each turn rises from the bottom of the helix to its top in half a pitch and falls back in
    // the other half, so turn k starts where turn k - 1 ended.
    for (int k = 0; k < turns; ++k) {
        const int x = first + k * pitch;
        drawing->line(x, axis + radius, x + pitch / 2, axis - radius)
            .line(x + pitch / 2, axis - radius, x + pitch, axis + radius);
    }
    drawing->openEnd({disc, axis - 1500}, QStringLiteral("the reflector's edge"))
        .openEnd({disc, axis + 1500}, QStringLiteral("the reflector's edge"))
        .openEnd({first + turns * pitch, axis + radius}, QStringLiteral("the helix's free end"));
    drawing->pen(Colours::black).dimension(disc - 360, axis - 1500, disc - 360, axis + 1500);
    // Spans the helix's outer height plus 60 at each end, at the fourth turn; lblds1 stands just
    // above and right of its top.
    drawing->dimension(first + 4 * pitch, axis - radius - 60, first + 4 * pitch, axis + radius + 60);
    // One pitch, from the second turn's start to the third's, marked 300 below the helix.
    drawing->dimension(first + pitch, axis + radius + 300, first + 2 * pitch, axis + radius + 300);
    makeLabel(this, QStringLiteral("lbldd1"), QStringLiteral("diametro"), {5400, axis - 128, 1095, 255},
              Looks::drawn);
    makeLabel(this, QStringLiteral("lblds1"), QStringLiteral("diam.interno spira"),
              {first + 4 * pitch + 120, axis - radius - 480, 2055, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lblsp1"), QStringLiteral("spaz."),
              {first + 900, axis + radius + 420, 1095, 255}, Looks::drawn);

    // The gain is half the turns and 2 dB more: the digits of a typed count
    // of turns to the hundredth.
    static constexpr ResultRow resultRows[] = {
        {"lbllambda", "LAMBDA = %1 cm.", {figure::size(1)}},
        {"lbldd", "DIAMETRO DISCO %1 cm.", {figure::size(0)}},
        {"lbldd1", "%1 cm.", {figure::size(0)}, nullptr, Cleared::Restored},
        {"lblds", "DIAMETRO INTERNO SPIRA = %1 cm.", {figure::size(1)}},
        {"lblds1", "%1 cm.", {figure::size(1)}, nullptr, Cleared::Restored},
        {"lblsp", "SPAZIATURA SPIRE = %1 cm.", {figure::size(1)}},
        {"lblsp1", "%1 cm.", {figure::size(1)}, nullptr, Cleared::Restored},
        {"lbllobo", "LOBO D'IRRADIAZIONE %1 GRADI", {figure::angle(1)}},
        {"lblguadagno", "IL GUADAGNO E' CIRCA %1 dB", {figure::level(3).plain()}},
        {"lbl1", "DIAMETRO FILO 3 - 4 mm", {}, nullptr, Cleared::Hidden},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmantelicoidale::cmdcalcola_Click() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    const double n = parseLeadingNumber(txtspire->text());
    const Helix h = helix(f, n);
    // Missing data is always sent to the frequency field, even when only the turns are missing.
    if (h.verdict == Verdict::MissingData) return refuse(txtfrequenza, Messages::missingData);
    if (h.verdict == Verdict::OutOfRange) {
        // Only a turns count out of range goes to the turns field; a frequency out of range goes
        // to the frequency field.
        if (h.at == Helix::Input::Turns)
            return refuse(txtspire, QStringLiteral("NUMERO SPIRE NON VALIDO"), Titles::advice);
        return refuse(txtfrequenza, QStringLiteral("FREQUENZA NON VALIDA"), Titles::advice);
    }
    ResultLines &r = results();
    r.write("lbllambda", h.wavelengthCm);
    // The text line and the drawing's label get the same value, so the two always agree.
    for (const char *line : {"lbldd", "lbldd1"})
        r.write(line, h.discCm);
    for (const char *line : {"lblds", "lblds1"})
        r.write(line, h.turnDiameterCm);
    for (const char *line : {"lblsp", "lblsp1"})
        r.write(line, h.spacingCm);
    r.write("lbllobo", h.beamDegrees);
    r.write("lblguadagno", h.gainDb);
    // Written with no value, the row shows its fixed text and unhides the warning.
    r.write("lbl1");
}

void registerHelixWindows(FormRegistry &registry) {
    registry.add<frmantelicoidale>();
}
