/*
 * Two windows convert between a grid locator and sexagesimal coordinates. frmcoordinate checks the
 * typed locator, first for codes of six characters and then for its layout. It writes the centre
 * of the locator's square as whole degrees, minutes and seconds of longitude and latitude. On load
 * it also opens frmwwl modelessly, so the pair stands one above the other. frmwwl reads six
 * fields, turns any unreadable one into NaN, and either writes the locator or refuses, sending the
 * cursor to the coordinate that has none.
 */
#include "reference/locator.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "reference/calc/locator.h"

#include <limits>

namespace {
// Both windows stand one above the other; the frame's top sits a title bar
// above where their client areas begin.
constexpr int titleBarTwips = 330;
} // namespace

frmcoordinate::frmcoordinate(State &) {
    design(QStringLiteral("  da  W W LOCATOR  a  COORDINATE"), 5880, 3180);
    // 4905 - 330 = 4575 places the frame so its client area begins at 4905. frmwwl, at 1335 - 330
    // = 1005, begins its client area at 1335, above this one.
    designStartPosition(0, 4905 - titleBarTwips);

    makeLabel(this, QStringLiteral("Label6"),
              QStringLiteral("DA  WORLD WIDE LOCATOR A COORDINATE SESSAGESIMALI"), {240, 120, 5415, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("lblwwl"), QStringLiteral("WORLD WIDE LOCATOR : "), {240, 660, 2535, 255},
              Looks::prompt);
    txtwwl = makeField(this, QStringLiteral("txtwwl"), {2880, 600, 1455, 375}, Looks::field);
    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {240, 1200, 2535, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {3120, 1200, 2535, 495}, QStringLiteral("E S C I"));
    makeLabel(this, QStringLiteral("lbllong"), QString(), {240, 1980, 5415, 375}, Looks::result);
    makeLabel(this, QStringLiteral("lbllat"), QString(), {240, 2520, 5415, 375}, Looks::result);

    // Whole degrees, minutes and seconds; the degrees signed.
    static constexpr Figure whole = figure::wholeAngle();
    // Each row takes three values, degrees, minutes and seconds, which cmdcalcola_Click fills in
    // that order.
    static constexpr ResultRow resultRows[] = {
        {"lbllong", "LONGITUDINE = %1\u00b0  %2'  %3\"", {whole, whole, whole}},
        {"lbllat", "LATITUDINE    = %1\u00b0  %2'  %3\"", {whole, whole, whole}},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmcoordinate::Form_Load() {
    centreOnScreen(true, false);
    // Every load of this window also brings up the reverse converter. It is opened modeless, so
    // both windows stay usable at once.
    Forms::open(QStringLiteral("frmwwl"), Mode::Modeless);
}

void frmcoordinate::cmdcalcola_Click() {
    // The codes are tested first, so a locator of the wrong length gets the length message even
    // when its characters are also bad.
    const auto codes = locatorCodes(txtwwl->text());
    if (!codes) {
        alertBox(QStringLiteral("il WWL deve essere di 6 caratteri"), QStringLiteral("DATI MANCANTI"),
                 AlertIcon::Critical);
        return;
    }
    // A character outside the layout would put the centre off the globe.
    if (!locatorIsWellFormed(txtwwl->text())) {
        alertBox(QStringLiteral("WWL NON VALIDO"), QStringLiteral("DATI MANCANTI"), AlertIcon::Critical);
        return;
    }
    // The centre is computed only from codes that passed both checks. Its parts go to the two
    // labels as degrees, minutes and seconds.
    const LocatorCentre centre = locatorCentre(*codes);
    const Sexagesimal &lo = centre.longitude, &la = centre.latitude;
    results().write("lbllong", {lo.degrees, lo.minutes, lo.seconds});
    results().write("lbllat", {la.degrees, la.minutes, la.seconds});
}

// ---------------------------------------------------------------------------

frmwwl::frmwwl(State &) {
    design(QStringLiteral("  da  COORDINATE   a    W W LOCATOR"), 5880, 3180);
    designStartPosition(0, 1335 - titleBarTwips);

    makeLabel(this, QStringLiteral("Label6"),
              QStringLiteral("DA COORDINATE SESSAGESIMALI A WORLD WIDE LOCATOR"), {240, 120, 5415, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("GRADI"), {1920, 540, 975, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("PRIMI"), {3000, 540, 975, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("SECONDI"), {4080, 540, 975, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("LONGITUDINE"), {240, 900, 1575, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("LATITUDINE"), {240, 1380, 1575, 255},
              Looks::prompt);
    txtlongr = makeField(this, QStringLiteral("txtlongr"), {1920, 840, 975, 375}, Looks::field);
    txtlonpr = makeField(this, QStringLiteral("txtlonpr"), {3000, 840, 975, 375}, Looks::field);
    txtlonse = makeField(this, QStringLiteral("txtlonse"), {4080, 840, 975, 375}, Looks::field);
    txtlatgr = makeField(this, QStringLiteral("txtlatgr"), {1920, 1320, 975, 375}, Looks::field);
    txtlatpr = makeField(this, QStringLiteral("txtlatpr"), {3000, 1320, 975, 375}, Looks::field);
    txtlatse = makeField(this, QStringLiteral("txtlatse"), {4080, 1320, 975, 375}, Looks::field);
    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {240, 1920, 2535, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {3120, 1920, 2535, 495}, QStringLiteral("E S C I"));
    makeLabel(this, QStringLiteral("lblwwl"), QString(), {240, 2640, 5415, 375}, Looks::result);
    static constexpr ResultRow resultRows[] = {
        {"lblwwl", "il WORLD WIDE LOCATOR \u00e8 :  %1", {figure::word()}},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmwwl::Form_Load() {
    centreOnScreen(true, false);
}

void frmwwl::cmdcalcola_Click() {
    // A number too large to read lies as far off the globe as any large one.
    auto read = [](QLineEdit *f) {
        try {
            return parseLeadingNumber(f->text());
        } catch (const ArithmeticFault &) {
            return std::numeric_limits<double>::quiet_NaN();
        }
    };
    // The longitude is read once and kept, because the probe below passes it again.
    const double lon[] = {read(txtlongr), read(txtlonpr), read(txtlonse)};
    const auto locator = locatorOf(lon[0], lon[1], lon[2], read(txtlatgr), read(txtlatpr), read(txtlatse));
    if (!locator) {
        // The cursor goes to the coordinate off the globe: the latitude when
        // the longitude alone, on the equator, has a locator.
        const bool longitudeOnGlobe = locatorOf(lon[0], lon[1], lon[2], 0, 0, 0).has_value();
        // The probe pairs the longitude with a latitude of 0° 0' 0". If that pair gets a locator,
        // the latitude is at fault; if it gets none, or both coordinates are off, the cursor goes
        // to the longitude degrees. For example, an unreadable longitude seconds field becomes
        // NaN, fails the probe and sends the cursor to txtlongr.
        return refuse(longitudeOnGlobe ? txtlatgr : txtlongr,
                      QStringLiteral("COORDINATE FUORI DAL GLOBO: NESSUN LOCATOR"));
    }
    // locatorText turns the found locator into the text that follows the fixed phrase of the row.
    results().write("lblwwl", locatorText(*locator));
}

// frmwwl must be registered for frmcoordinate's Form_Load to open it by name.
void registerLocatorWindows(FormRegistry &registry) {
    registry.add<frmcoordinate>();
    registry.add<frmwwl>();
}
