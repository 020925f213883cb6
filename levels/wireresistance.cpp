/*
 * Two forms compute the resistance of a round wire. In the first, the user types a diameter and
 * picks one of six metals. Clicking a metal stores its resistivity in the shared State, and
 * CALCOLA combines that with the diameter through wireResistancePerKm to show the cross-section
 * and the ohms per kilometre. The second form reads diameter, length and frequency, picks copper
 * or aluminium from two options and shows the figure from rfResistance. Because the resistivity
 * lives in State, a calculation uses whichever metal was clicked last.
 */
#include "levels/wireresistance.h"
#include "levels/calc/wireresistance.h"

#include "common/housestyle.h"
#include "levels/levellooks.h"

#include "common/calc/numbers.h"
#include "common/calc/verdict.h"
#include "common/messages.h"

// Registers both windows of this file.
void registerWireResistanceWindows(FormRegistry &registry) {
    registry.add<frmresistenzakm>();
    registry.add<frmresistenzarf>();
}

// ---------------------------------------------------------------------------
// Direct current and low frequency

frmresistenzakm::frmresistenzakm(State &state) : st(state) {
    design(QStringLiteral("RESISTENZA DI CONDUTTORI IN RELAZIONE ALLA SEZIONE"), 6795, 4410, Border::Sizable);
    // The bold font is set on the form itself, so Qt passes it down to child controls that set no
    // font of their own.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("SOLO PER CORRENTI CONTINUE O ALTERNATE A BASSA FREQUENZA"),
              {120, 120, 6555, 255}, {.bold = true, .fore = Colours::darkGreen, .align = Qt::AlignCenter});

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" Conduttori "),
                             {240, 480, 6315, 1575}, {.bold = true, .fore = Colours::darkGreen});
    // In the order of Metal.
    const QString metalCaptions[] = {QStringLiteral("RAME"),         QStringLiteral("ALLUMINIO"),
                                     QStringLiteral("ARGENTO"),      QStringLiteral("COSTANTANA"),
                                     QStringLiteral("FERRO-NICHEL"), QStringLiteral("NICHEL-CROMO")};
    // Six options are laid out in two columns of three. Indexes 0 to 2 sit at x 360 and 3 to 5 at
    // x 3360, each row 360 lower, so index 4 lands at x 3360, y 720. Each index is also the Metal
    // value the option stands for.
    for (int i = 0; i < 6; ++i)
        Option1.add(Frame1, i, metalCaptions[i], {(i < 3 ? 360 : 3360), 360 + (i % 3) * 360, 2655, 315},
                    {.bold = true, .fore = Colours::black});

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("DIAMETRO DEL FILO in mm : "),
              {240, 2340, 2895, 285}, LevelLooks::rightCaption);
    txtdiametro = makeField(this, QStringLiteral("txtdiametro"), {3240, 2280, 1335, 375},
                            withTip(Looks::prompt, QStringLiteral("usare il punto per i decimali")));
    makeDecimalHint(this, QStringLiteral("Label3"), {3000, 2745, 2895, 255}, {},
                    QStringLiteral("(usare il punto per i decimali)"));

    makeLabel(this, QStringLiteral("lblsezione"), QString(), {240, 3120, 4935, 285}, Looks::drawn);
    // A thin wire of a resistive alloy runs to millions of ohms a kilometre:
    // the sentence then takes a second line.
    makeLabel(this, QStringLiteral("lblresistenza"), QString(), {240, 3600, 4935, 435}, Looks::drawn);
    // Below the last decimal a section (an enamelled hair of a wire) or a
    // resistance (a thick bar) shows its first two digits. Another metal
    // empties the resistance alone: the section stays as it was.
    static constexpr ResultRow resultRows[] = {
        {"lblsezione", "LA SEZIONE E' mmq %1", {figure::size(2)}},
        {"lblresistenza",
         "LA RESISTENZA ELETTRICA E'  %1 Ohm PER Km",
         {figure::size(OhmsPerKmDecimals).plain()}},
        {"lblresistenza", "", {}, "otherMetal"},
    };

    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {4800, 2220, 1695, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {5640, 3300, 735, 735});

    // Editing the diameter field is set to clear these results, so figures do not stay beside a
    // diameter they were not computed from.
    declareResults(resultRows).clearedBy({txtdiametro});

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmresistenzakm::Option1_Click(int index) {
    results().write("otherMetal");
    // This cast depends on the captions being added in Metal order. The resistivity is only stored
    // here; it is not used until the next CALCOLA.
    st.rho = resistivity(static_cast<Metal>(index));
}

void frmresistenzakm::cmdcalcola_Click() {
    const double diameter = parseLeadingNumber(txtdiametro->text());
    // The diameter must pass checkPositive. On any other verdict the form refuses with its own
    // prompt and returns focus to the diameter field.
    if (checkPositive({diameter}) != Verdict::Computed)
        return refuse(txtdiametro, QStringLiteral("INSERISCI IL DIAMETRO"));
    // The resistivity comes from the last option clicked, held in st.rho, rather than being read
    // from the options at this point.
    const WireSection w = wireResistancePerKm(diameter, st.rho);
    results().write("lblsezione", w.squareMm);
    results().write("lblresistenza", w.ohmsPerKm);
}

// ---------------------------------------------------------------------------
// Radio frequency

frmresistenzarf::frmresistenzarf(State &) {
    design(QStringLiteral(" RESISTENZA OHMICA IN ALTA FREQUENZA"), 6525, 5340);

    // Created in tab order: copper, the three fields, the buttons, and aluminium last.
    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" Tipo di Conduttore "),
                             {240, 120, 6045, 855}, {.bold = true, .fore = Colours::darkGreen});
    // One look is shared by the two metal options, which are added far apart in the constructor.
    const Look metal{.family = Serif, .points = 9.75, .bold = true, .fore = QColor(128, 0, 0)};
    Option1.add(Frame1, 0, QStringLiteral("R A M E"), {360, 360, 2295, 315}, metal);

    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("IL CONDUTTORE DEVE ESSERE STESO E NON ARROTOLATO"), {240, 1140, 6045, 285},
              {.bold = true, .fore = QColor(192, 96, 0), .align = Qt::AlignCenter});
    static constexpr InputRow rows[] = {
        {"txtdiametro", "lblinput_0", "Diametro del conduttore in mm."},
        {"txtlunghezza", "Label1", "Lunghezza del conduttore in metri"},
        {"txtfrequenza", "lblinput_1", "Frequenza in MHz"},
    };
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 3735,
                                          .fieldLeft = 4080,
                                          .fieldWidth = 1455,
                                          .top = 1680,
                                          .pitch = 600,
                                          .labelHeight = 285,
                                          .fieldLook = LevelLooks::field});
    txtdiametro = made.field("txtdiametro");
    txtlunghezza = made.field("txtlunghezza");
    txtfrequenza = made.field("txtfrequenza");

    makeLabel(this, QStringLiteral("lblohm"), QString(), {240, 3600, 6045, 285}, Looks::result);
    static constexpr ResultRow resultRows[] = {
        {"lblohm", "LA RESISTENZA OHMICA E' %1  OHM", {figure::size(4)}},
    };
    declareResults(resultRows);

    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {2520, 4320, 1695, 495});
    makeExitButton(this, QStringLiteral("cmnesci"), {4440, 4320, 1695, 495}, QStringLiteral("E S C I"));
    // Aluminium gets index 1, the value cmdcalcola_Click tests for.
    Option1.add(Frame1, 1, QStringLiteral("A L L U M I N I O"), {3240, 360, 2655, 315}, metal);
    makeCallSign(this, QStringLiteral("Label4"), {240, 4800, 1095, 255}, Looks::prompt);

    // Clicking either metal only clears the shown resistance and leaves the fields as they are;
    // the metal is read again at the next calculation.
    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmresistenzarf::cmdcalcola_Click() {
    const double diameter = parseLeadingNumber(txtdiametro->text());
    const double length = parseLeadingNumber(txtlunghezza->text());
    const double frequency = parseLeadingNumber(txtfrequenza->text());
    // All three values go to checkPositive together, and whichever of them fails, focus returns to
    // the diameter field.
    if (checkPositive({diameter, length, frequency}) != Verdict::Computed)
        return refuse(txtdiametro, Messages::missingData);
    // Any index other than 1 is computed as copper.
    const Conductor conductor = Option1.chosen() == 1 ? Conductor::Aluminium : Conductor::Copper;
    results().write("lblohm", rfResistance(diameter, length, frequency, conductor));
}
