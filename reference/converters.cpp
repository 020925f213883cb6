/*
 * Builds the five live converter windows and registers them. TwoWayConverter lays out the page
 * shared by the three two-way converters, placed from a top offset. It routes option clicks and
 * field edits to the virtual Option1_Click and txtinput_Change that each subclass supplies. Each
 * window declares its result rows up front. A handler takes the leading number of its field,
 * computes through the reference/calc functions and writes each value by a row's key or label
 * name, or clears all results when it refuses the input. No result waits for a button; every one
 * follows the text as it is typed.
 */
#include "reference/converters.h"

#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "reference/calc/converters.h"

namespace {
// Serves as the tooltip of both the input label and the field.
const QString pointHint = QStringLiteral("USA IL PUNTO PER SEPARARE I DECIMALI");
// A length converted shows every significant digit it has, as many as a
// double holds, never in exponent form.
constexpr Figure inFull = figure::size(0).exact();
} // namespace

// Positions are in twips, each taken from top. With radianti's top of 1200, the exit button spans
// 3000 to 3495 and the call sign 3600 to 3855, inside the 4200 client height.
TwoWayConverter::TwoWayConverter(const QString &caption, int clientHeight, const QString &first,
                                 const QString &second, int top) {
    design(caption, 7590, clientHeight);
    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" Opzioni "),
                             {240, top, 3615, 1095}, Looks::prompt);
    // Index 0 is the first direction and 1 the second; the subclasses' handlers test chosen()
    // against exactly these two values.
    Option1.add(Frame1, 0, first, {240, 300, 3255, 315}, Looks::prompt);
    Option1.add(Frame1, 1, second, {240, 660, 3255, 315}, Looks::prompt);
    // Starts empty; its text is set only when an option is clicked, naming what to type for that
    // direction.
    lblinput = makeLabel(this, QStringLiteral("lblinput"), QString(), {4080, top + 180, 2415, 255},
                         withTip(Looks::prompt, pointHint));
    txtinput = makeField(this, QStringLiteral("txtinput"), {4080, top + 540, 1935, 375},
                         withTip(Looks::result, pointHint));
    // Room for a second line down to the button: a long way in mils, shown
    // in millimetres and micrometres, takes more than one.
    makeLabel(this, QStringLiteral("lblout"), QString(), {240, top + 1320, 7095, 480}, Looks::result);
    makeDecimalHint(this, QStringLiteral("Label3"), {240, top + 1920, 4815, 255}, Looks::prompt,
                    QStringLiteral("PER SEPARARE I DECIMALI USARE IL PUNTO"));
    makeExitButton(this, QStringLiteral("cmdesci"), {5400, top + 1800, 1935, 495}, QStringLiteral("E S C I"));
    makeCallSign(this, QStringLiteral("Label4"), {6000, top + 2400, 1335, 255});

    // The lambdas call the virtuals through this when they fire, so the subclass's override is the
    // one that runs.
    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    // The first callback recomputes on each change; the second clears every result row.
    onLiveChange(
        this, txtinput, [this] { txtinput_Change(); }, [this] { results().clear(); });
}

// ---------------------------------------------------------------------------

frmradianti::frmradianti(State &)
    : TwoWayConverter(QStringLiteral("TRASFORMAZIONE DA GRADI IN RADIANTI E DA RADIANTI A GRADI"), 4200,
                      QStringLiteral("DA GRADI A RADIANTI"), QStringLiteral("DA RADIANTI A GRADI"), 1200) {
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "NEL CALCOLO DELLE ANTENNE E'  SPESSO NECESSARIO EFFETTUARE LA TRASFORMAZIONE DA GRADI "
                  "IN RADIANTI E VICEVERSA"),
              {240, 120, 7095, 495}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("DA 0 A 180 GRADI   E  DA 0 A 3,14159 RADIANTI"),
              {240, 720, 7095, 255}, Looks::prompt);

    // Both rows share lblout and are told apart by key, one per direction: four decimals for
    // radians, three for degrees.
    static constexpr ResultRow resultRows[] = {
        {"lblout",
         " CORRISPONDENTI A RADIANTI : %1",
         {figure::angle(4).plain()},
         "radianti",
         Cleared::Hidden},
        {"lblout", " CORRISPONDENTI A GRADI : %1", {figure::angle(3).plain()}, "gradi", Cleared::Hidden},
    };
    declareResults(resultRows);
}

// A change of direction clears the old input and result, which were in the other unit, then names
// the new unit.
void frmradianti::Option1_Click(int index) {
    results().clear();
    txtinput->clear();
    lblinput->setText(index == 0 ? QStringLiteral("GRADI : ") : QStringLiteral("RADIANTI : "));
}

void frmradianti::txtinput_Change() {
    const double x = parseLeadingNumber(txtinput->text());
    // An angle outside the range the label above names gets no result, and
    // no message in the middle of typing.
    if (Option1.chosen() == 0) {
        // An empty optional means the angle is out of range. Clearing then removes the result left
        // by the previous keystroke.
        const auto radians = radiansFromDegrees(x);
        if (!radians) return results().clear();
        results().write("radianti", *radians);
    } else if (Option1.chosen() == 1) {
        const auto degrees = degreesFromRadians(x);
        if (!degrees) return results().clear();
        results().write("gradi", *degrees);
    }
}

// ---------------------------------------------------------------------------

frmtemperatura::frmtemperatura(State &) {
    // One field feeds all three scales at once, so no option is needed.
    design(QStringLiteral("COMPARAZIONI TERMOMETRICHE"), 6615, 3960);
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("COMPARAZIONE TRA GRADI CENTIGRADI ED ALTRI SISTEMI DI MISURAZIONE"),
              {240, 120, 6135, 495}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblgradi"), QStringLiteral("GRADI CENTIGRADI"), {240, 900, 2775, 255},
              Looks::prompt);
    txtcentigradi =
        makeField(this, QStringLiteral("txtcentigradi"), {3240, 840, 1455, 375}, Looks::blueField);
    makeLabel(this, QStringLiteral("lblfarenheit"), QStringLiteral("GRADI FAHRENHEIT"),
              {240, 1560, 2775, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblfahr"), QString(), {3240, 1500, 1455, 375}, Looks::result);
    makeLabel(this, QStringLiteral("lblreaumur"), QStringLiteral("GRADI REAUMUR"), {240, 2100, 2775, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("lblreau"), QString(), {3240, 2040, 1455, 375}, Looks::result);
    makeLabel(this, QStringLiteral("lblkelvin"), QStringLiteral("GRADI KELVIN"), {240, 2640, 2775, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("lblkelv"), QString(), {3240, 2580, 1455, 375}, Looks::result);
    makeExitButton(this, QStringLiteral("cmdesci"), {4920, 3240, 1455, 495}, QStringLiteral("CHIUDI"));
    makeCallSign(this, QStringLiteral("Label2"), {240, 3360, 1335, 255});

    // Kelvin is kept in single precision, rounded as the other scales are.
    static constexpr ResultRow resultRows[] = {
        {"lblfahr", "%1", {figure::signedReading("#0.##")}},
        {"lblreau", "%1", {figure::signedReading("#0.##")}},
        {"lblkelv", "%1", {figure::signedReading(2).single()}},
    };
    declareResults(resultRows);

    onLiveChange(
        this, txtcentigradi, [this] { txtcentigradi_Change(); }, [this] { results().clear(); });
}

// No range check: any number converts, negative ones included, and all three labels are rewritten
// on every change, each addressed by its label name.
void frmtemperatura::txtcentigradi_Change() {
    const Temperatures t = temperaturesFromCelsius(parseLeadingNumber(txtcentigradi->text()));
    ResultLines &r = results();
    r.write("lblfahr", t.fahrenheit);
    r.write("lblreau", t.reaumur);
    r.write("lblkelv", t.kelvin);
}

// ---------------------------------------------------------------------------

frmmils::frmmils(State &)
    : TwoWayConverter(QStringLiteral("CONVERSIONE DA MILLIMETRI IN MILS E DA MILS IN MILLIMETRI"), 3960,
                      QStringLiteral("DA MILLIMETRI A MILS"), QStringLiteral("DA MILS A MILLIMETRI"), 840) {
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("UN MIL CORRISPONDE A UN MILLESIMO DI POLLICE"),
              {240, 240, 7095, 255}, Looks::prompt);

    // Both rows share lblout; the second fills two placeholders, both shown in full.
    static constexpr ResultRow resultRows[] = {
        {"lblout", "CORRISPONDENTE A MILS : %1", {inFull}, "mils", Cleared::Hidden},
        {"lblout",
         "CORRISPONDENTI A mm : %1   PARI A %2 microMETRI",
         {inFull, inFull},
         "millimetri",
         Cleared::Hidden},
    };
    declareResults(resultRows);
}

// Resets as frmradianti does, then recolours the options through highlightChosen with red and
// black.
void frmmils::Option1_Click(int index) {
    results().clear();
    txtinput->clear();
    lblinput->setText(index == 0 ? QStringLiteral("INSERIRE MILLIMETRI") : QStringLiteral("INSERIRE MILS"));
    Option1.highlightChosen(Colours::red, Colours::black);
}

void frmmils::txtinput_Change() {
    const double x = parseLeadingNumber(txtinput->text());
    // Zero and negative lengths give no result, and focus returns to the field.
    if (x <= 0) {
        txtinput->setFocus();
        return results().clear();
    }
    if (Option1.chosen() == 0) {
        results().write("mils", milsFromMillimetres(x));
    } else if (Option1.chosen() == 1) {
        const double millimetres = millimetresFromMils(x);
        // Both figures come from one value: micrometres are millimetres x 1000, so 0.0254 mm shows
        // as 25.4.
        results().write("millimetri", {millimetres, millimetres * 1000});
    }
}

// ---------------------------------------------------------------------------

frmfrequenzametri::frmfrequenzametri(State &)
    : TwoWayConverter(QStringLiteral("RELAZIONI TRA  FREQUENZA E LUNGHEZZA D'ONDA"), 3480,
                      QStringLiteral("DA FREQUENZA A METRI"), QStringLiteral("DA METRI A FREQUENZA"), 240) {
    // Both rows use three decimals; only the key decides which unit the text names.
    static constexpr ResultRow resultRows[] = {
        {"lblout", " CORRISPONDENTE A METRI : %1", {figure::size(3).plain()}, "metri", Cleared::Hidden},
        {"lblout", " CORRISPONDENTI A MHz : %1", {figure::size(3).plain()}, "megahertz", Cleared::Hidden},
    };
    declareResults(resultRows);
}

void frmfrequenzametri::Option1_Click(int index) {
    results().clear();
    txtinput->clear();
    lblinput->setText(index == 0 ? QStringLiteral("FREQUENZA in MHz:") : QStringLiteral("METRI : "));
    Option1.highlightChosen(Colours::red, Colours::black);
}

void frmfrequenzametri::txtinput_Change() {
    const double x = parseLeadingNumber(txtinput->text());
    if (x <= 0) {
        txtinput->setFocus();
        return results().clear();
    }
    // One function serves both directions, because wavelength in metres and frequency in MHz are
    // each a constant divided by the other; only the row written differs.
    const double answer = wavelengthOrFrequency(x);
    if (Option1.chosen() == 0)
        results().write("metri", answer);
    else if (Option1.chosen() == 1)
        results().write("megahertz", answer);
}

// ---------------------------------------------------------------------------

frmpenetrazione::frmpenetrazione(State &) {
    // A one-direction window, frequency in and depth out, so it needs no options.
    design(QStringLiteral("EFFETTO PELLE"), 7590, 3000);
    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("IN FUNZIONE DELLA FREQUENZA SI CALCOLA LA PENETRAZIONE APPROSSIMATIVA IN CONDUTTORI "
                       "COME RAME, OTTONE, ALLUMINIO"),
        {240, 120, 7095, 495}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("FREQUENZA DI LAVORO in MHz"),
              {240, 960, 3255, 255}, Looks::prompt);
    txtfr = makeField(this, QStringLiteral("txtfr"), {3600, 900, 1455, 375}, Looks::result);
    makeLabel(this, QStringLiteral("lblout"), QString(), {240, 1620, 7095, 375}, Looks::result);
    makeExitButton(this, QStringLiteral("cmdesci"), {5400, 2280, 1935, 495}, QStringLiteral("E S C I"));

    static constexpr ResultRow resultRows[] = {
        {"lblout", " LO SPESSORE ATTRAVERSATO DALLA RF \u00e8  %1 decimi", {figure::size(3).plain()}},
    };
    declareResults(resultRows);

    onLiveChange(
        this, txtfr, [this] { txtfr_Change(); }, [this] { results().clear(); });
}

void frmpenetrazione::txtfr_Change() {
    const double megahertz = parseLeadingNumber(txtfr->text());
    // A frequency of zero or less gives no depth, and focus goes back to the field.
    if (megahertz <= 0) {
        txtfr->setFocus();
        return results().clear();
    }
    // The single row is addressed by its label name; its text states the value in decimi.
    results().write("lblout", skinDepthTenths(megahertz));
}

// Registers each window by its type; this list alone decides which converters the registry holds.
void registerConverterWindows(FormRegistry &registry) {
    registry.add<frmradianti>();
    registry.add<frmtemperatura>();
    registry.add<frmmils>();
    registry.add<frmfrequenzametri>();
    registry.add<frmpenetrazione>();
}
