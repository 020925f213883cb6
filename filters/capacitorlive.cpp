/*
 * Two windows that recompute on every keystroke instead of waiting for a button. One turns a
 * frequency in MHz into a capacitance and an inductance, the other turns an effective power in
 * watt into a minimum capacitor working voltage. Both get the HF warning, the decimal-point hint
 * and the call sign from addCommonLabels at the same positions. Each window hooks its single field
 * with onLiveChange, giving it a recompute handler and a clearing handler. Each recompute handler
 * parses the field, calls its calculation and clears the results when the verdict is not Computed,
 * so a half-typed or empty entry leaves blank lines rather than stale ones.
 */
#include "filters/capacitorlive.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "filters/calc/capacitorlive.h"

#include <QLineEdit>

namespace {
const QColor darkGrey(64, 64, 64);
// Small dark-grey bold type for the decimal hint, kept quieter than the warning above it.
const Look greyHint{.family = SansSerif, .points = 8.25, .bold = true, .fore = darkGrey};
// The tooltip shared by both fields. It agrees with the hint label: a comma is not the decimal
// separator here.
const QString decimalPointTip = QStringLiteral("separare i decimali con il punto");

// Places the three labels both windows share at identical rectangles, so the two forms line up
// around their own differing texts.
void addCommonLabels(Form *form) {
    makeLabel(form, QStringLiteral("Label5"),
              QStringLiteral("LA VALIDITA' DEL CALCOLO E' LIMITATA ALLE H.F."), {360, 2400, 8385, 255},
              Looks::warning);
    makeDecimalHint(form, QStringLiteral("Label3"), {360, 3480, 8385, 255}, greyHint);
    makeCallSign(form, QStringLiteral("Label6"), {7545, 6660, 1200, 255}, Looks::rightResult);
}
} // namespace

// ---------------------------------------------------------------------------
// L/C proportion

frmdimcirclc::frmdimcirclc(State &) {
    design(QStringLiteral("DIMENSIONAMENTO DEL CIRCUITO ACCORDATO L C"), 9105, 7110);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("IN UN CIRCUITO RISONANTE ESISTONO INFINITE COMBINAZIONI DI VALORI L /C CHE "
                             "CONSENTONO DI OTTENERE UNA DETERMINATA FREQUENZA "),
              {360, 240, 8385, 495}, Looks::title);
    makeLabel(
        this, QStringLiteral("Label2"),
        QStringLiteral("IN TEORIA PUO'  ESSERE ADOTTATA QUALSIASI COMBINAZIONE MA PER IL MIGLIOR RENDIMENTO "
                       "E' BENE MANTENERE UNA CERTA PROPORZIONE TRA  INDUTTANZA E CAPACITA'."),
        {360, 840, 8385, 735}, Looks::title);
    makeLabel(
        this, QStringLiteral("Label4"),
        QStringLiteral("IMPOSTATA LA FREQUENZA VERRANNO CALCOLATI I VALORI DI CAPACITA'  E INDUTTANZA. "),
        {360, 1680, 8385, 495}, Looks::title);
    // The shared labels go in after the three explanatory lines, whose rectangles end above the
    // warning at top 2400.
    addCommonLabels(this);

    makeLabel(this, QStringLiteral("lblfrequenza"), QStringLiteral("FREQUENZA IN MHz."),
              {360, 3000, 2415, 255}, Looks::title);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {2880, 2940, 1695, 375},
                             withTip(Looks::field, decimalPointTip));
    makeLabel(this, QStringLiteral("lblcapacita"), QString(), {360, 4200, 8385, 375}, Looks::largeResult);
    makeLabel(this, QStringLiteral("lblinduttanza"), QString(), {360, 4800, 8385, 375}, Looks::largeResult);
    makeExitButton(this, QStringLiteral("cmdesci"), {3585, 5760, 1935, 495}, QStringLiteral("E S C I"),
                   Looks::title);

    // The unit stands before each number.
    static constexpr ResultRow resultRows[] = {
        {"lblcapacita", "LA CAPACITA' OTTIMALE E'  CIRCA pF %1", {figure::size(1).part().noQ(NoQ::Tuned)}},
        {"lblinduttanza",
         "L'INDUTTANZA IN QUESTO CASO E' \u00b5H %1",
         {figure::size(1).plain().part().noQ(NoQ::Tuned)}},
    };
    declareResults(resultRows);

    // The first handler recomputes from the field and the second clears the result lines, so both
    // result lines are always refreshed or emptied together.
    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { results().clear(); });
}

// Writes the capacitance first and then derives the inductance from it. The order matters, because
// the inductance needs the value that the first write returns.
void frmdimcirclc::txtfrequenza_Change() {
    const LcProportion lc = lcProportion(parseLeadingNumber(txtfrequenza->text()));
    // Returning the clear call ends the handler with both lines emptied, which covers an empty
    // field, a stray character or any verdict lcProportion refuses.
    if (lc.verdict != Verdict::Computed) return results().clear();
    // The capacitance is passed on as the double that write hands back, not lc.picofarads itself.
    const double shown = results().write("lblcapacita", lc.picofarads);
    // The field is parsed a second time. It is the same text as in the call above, so it gives the
    // same frequency.
    results().write("lblinduttanza", lcProportionInductance(parseLeadingNumber(txtfrequenza->text()), shown));
}

// ---------------------------------------------------------------------------
// Least working voltage

frmtensmincond::frmtensmincond(State &) {
    design(QStringLiteral("MINIMA TENSIONE DI LAVORO DEI CONDENSATORI"), 9105, 7110);

    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("ALL'INTERNO DI UN FILTRO PER TRASMISSIONE SI SVILUPPANO TENSIONI  MAGGIORI DI QUELLE "
                       "RISCONTRABILI ALL'INGRESSO QUINDI OCCORRE CHE I CONDENSATORI PRESENTI SIANO IN GRADO "
                       "DI SOPPORTARLE"),
        {360, 240, 8385, 735}, Looks::title);
    makeLabel(
        this, QStringLiteral("Label4"),
        QStringLiteral("IMPOSTATA LA POTENZA EFFICACE RILEVATA DAL WATTMETRO SI PUO'  CALCOLARE LA TENSIONE "
                       "DI LAVORO MINIMA CHE I CONDENSATORI DOVRANNO ESSERE IN GRADO DI SOPPORTARE"),
        {360, 1080, 8385, 735}, Looks::title);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("IN SEDE DI REALIZZAZIONE DOVRANNO ESSERE SOVRADIMENSIONATI"),
              {360, 1920, 8385, 255}, Looks::result);
    addCommonLabels(this);

    makeLabel(this, QStringLiteral("lblpotenza"), QStringLiteral("POTENZA eff. IN WATT"),
              {360, 3000, 2415, 255}, Looks::title);
    txtpotenza = makeField(this, QStringLiteral("txtpotenza"), {2880, 2940, 1695, 375},
                           withTip(Looks::field, decimalPointTip));
    makeLabel(this, QStringLiteral("lbltensione"), QString(), {360, 4200, 8385, 375}, Looks::largeResult);
    makeExitButton(this, QStringLiteral("cmdesci"), {3585, 5760, 1935, 495}, QStringLiteral("E S C I"),
                   Looks::title);

    // The rating to buy: whole volts, rounded down, never to the nearest;
    // below one volt (a milliwatt) its first two digits.
    static constexpr ResultRow resultRows[] = {
        {"lbltensione", "LA TENSIONE DI LAVORO MINIMA E' VOLT %1", {figure::wholeSize(Whole::Down).plain()}},
    };
    declareResults(resultRows);

    onLiveChange(
        this, txtpotenza, [this] { txtpotenza_Change(); }, [this] { results().clear(); });
}

// Works like the L/C handler but with a single line: any verdict but Computed blanks it, and
// otherwise the volts are written with the rounding declared in resultRows.
void frmtensmincond::txtpotenza_Change() {
    const WorkingVoltage v = minimumWorkingVolts(parseLeadingNumber(txtpotenza->text()));
    if (v.verdict != Verdict::Computed) return results().clear();
    results().write("lbltensione", v.volts);
}

// Called from registerFilterWindows. The two live windows are registered together.
void registerLiveCapacitorWindows(FormRegistry &registry) {
    registry.add<frmdimcirclc>();
    registry.add<frmtensmincond>();
}
