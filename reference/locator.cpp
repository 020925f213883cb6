#include "reference/locator.h"

#include "common/controls.h"
#include "common/calc/faults.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/calc/numbers.h"
#include "reference/reference.h"

#include <cmath>
#include <limits>

namespace {
// Characters are taken by their codes in the Windows-1252 code page, whose
// codes 128 to 159 hold these characters instead of Latin-1's controls.
constexpr char16_t cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int codeOf(QChar c) {
    const char16_t u = c.unicode();
    for (int i = 0; i < 32; ++i)
        if (cp1252High[i] == u) return 128 + i;
    if (u < 128 || (u >= 160 && u < 256)) return u;
    return '?'; // not in the code page
}

QChar charOf(int code) {
    return code >= 128 && code < 160 ? QChar(cp1252High[code - 128]) : QChar(code);
}

Sexagesimal splitDouble(double value) {
    Sexagesimal s;
    s.degrees = std::floor(value);
    const double t = (value - s.degrees) * 60;
    s.minutes = std::floor(t);
    s.seconds = std::floor((t - s.minutes) * 60);
    return s;
}

Sexagesimal splitSingle(float value) {
    Sexagesimal s;
    const float d = std::floor(value);
    const float t = (value - d) * 60.0f;
    const float m = std::floor(t);
    s.degrees = d;
    s.minutes = m;
    s.seconds = std::floor((t - m) * 60.0f);
    return s;
}

// Where each of the six characters may lie: fields A to R, squares 0 to 9,
// sub-squares A to X.
constexpr char layoutFirst[6] = {'A', 'A', '0', '0', 'A', 'A'};
constexpr char layoutLast[6] = {'R', 'R', '9', '9', 'X', 'X'};

bool inLayout(int position, int code) {
    return code >= layoutFirst[position] && code <= layoutLast[position];
}

// Both windows stand one above the other; the frame's top sits a title bar
// above where their client areas begin.
constexpr int titleBarTwips = 330;
} // namespace

bool locatorIsWellFormed(const QString &locator) {
    if (locator.size() != 6) return false;
    for (int i = 0; i < 6; ++i) {
        // Small letters are the capitals' other case; nothing else is.
        const char16_t c = locator[i].unicode();
        const char16_t capital = c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
        if (!inLayout(i, capital)) return false;
    }
    return true;
}

std::optional<LocatorCodes> locatorCodes(const QString &locator) {
    if (locator.size() != 6) return std::nullopt;
    LocatorCodes c;
    for (int i = 0; i < 6; ++i)
        c[size_t(i)] = codeOf(locator[i].toUpper());
    return c;
}

QString locatorText(const LocatorCodes &codes) {
    QString out;
    for (int code : codes)
        out += charOf(code);
    return out;
}

LocatorCentre locatorCentre(const LocatorCodes &c) {
    const int16_t lonWhole = static_cast<int16_t>((c[0] - 65) * 20 - 180 + (c[2] - 48) * 2);
    const double lon = lonWhole + (c[4] - 64.5) / 12;
    const int16_t latWhole = static_cast<int16_t>((c[1] - 65) * 10 - 90 + c[3] - 48);
    const float lat = static_cast<float>(latWhole + (c[5] - 64.5) / 24);
    return LocatorCentre{splitDouble(lon), splitSingle(lat)};
}

std::optional<LocatorCodes> locatorOf(double lonDegrees, double lonMinutes, double lonSeconds,
                                      double latDegrees, double latMinutes, double latSeconds) {
    const double lon = lonDegrees + (lonMinutes * 60 + lonSeconds) / 3600;
    const float lat = static_cast<float>(latDegrees + (latMinutes * 60 + latSeconds) / 3600);
    // The grid starts at -180 and -90 and stops short of 180 and 90: the east
    // edge and the pole belong to no sub-square. Written so that a value that
    // is not a number falls outside too.
    if (!(lon >= -180 && lon < 180) || !(lat >= -90.0f && lat < 90.0f)) return std::nullopt;
    double u = (lon + 180) / 20;
    float v = static_cast<float>((lat + 90.0f) / 10.0f);
    const double a = std::floor(u);
    const float p = std::floor(v);
    u = (u - a) * 10;
    v = (v - p) * 10.0f;
    const double cc = std::floor(u);
    const float q = std::floor(v);
    const double e = std::floor((u - cc) * 24);
    const float f = std::floor((v - q) * 24.0f);
    const double codes[6] = {a + 65, p + 65.0, cc + 48, q + 48.0, e + 65, f + 65.0};
    LocatorCodes out;
    for (size_t i = 0; i < 6; ++i) {
        // Rounding a value a hair short of the edge may still carry it over.
        if (!inLayout(int(i), int(codes[i]))) return std::nullopt;
        out[i] = static_cast<int>(codes[i]);
    }
    return out;
}

// ---------------------------------------------------------------------------

frmcoordinate::frmcoordinate(State &) {
    design(QStringLiteral("  da  W W LOCATOR  a  COORDINATE"), 5880, 3180);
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
    lbllong = makeLabel(this, QStringLiteral("lbllong"), QString(), {240, 1980, 5415, 375}, Looks::result);
    lbllat = makeLabel(this, QStringLiteral("lbllat"), QString(), {240, 2520, 5415, 375}, Looks::result);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmcoordinate::Form_Load() {
    centreOnScreen(true, false);
    Forms::open(QStringLiteral("frmwwl"), Mode::Modeless);
}

void frmcoordinate::cmdcalcola_Click() {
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
    const QString degree = QStringLiteral("\u00b0  "), minute = QStringLiteral("'  "),
                  second = QStringLiteral("\"");
    const LocatorCentre centre = locatorCentre(*codes);
    const Sexagesimal &lo = centre.longitude, &la = centre.latitude;
    lbllong->setText(QStringLiteral("LONGITUDINE = ") + plainText(lo.degrees) + degree +
                     plainText(lo.minutes) + minute + plainText(lo.seconds) + second);
    lbllat->setText(QStringLiteral("LATITUDINE    = ") + plainTextSingle(float(la.degrees)) + degree +
                    plainTextSingle(float(la.minutes)) + minute + plainTextSingle(float(la.seconds)) +
                    second);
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
    lblwwl = makeLabel(this, QStringLiteral("lblwwl"), QString(), {240, 2640, 5415, 375}, Looks::result);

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
    const auto locator = locatorOf(read(txtlongr), read(txtlonpr), read(txtlonse), read(txtlatgr),
                                   read(txtlatpr), read(txtlatse));
    if (!locator) return refuse(txtlongr, QStringLiteral("COORDINATE FUORI DAL GLOBO: NESSUN LOCATOR"));
    lblwwl->setText(QStringLiteral("il WORLD WIDE LOCATOR \u00e8 :  ") + locatorText(*locator));
}

void registerLocatorWindows(FormRegistry &registry) {
    registry.add<frmcoordinate>(QStringLiteral("frmcoordinate"));
    registry.add<frmwwl>(QStringLiteral("frmwwl"));
}
