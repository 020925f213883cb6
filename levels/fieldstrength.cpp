/*
 * Builds two windows for the theoretical signal at a distance in free space: one between half-wave
 * dipoles, one between antennas of typed gains. buildWindow lays out the parts both share and
 * returns the fields and the calculate button. Each constructor then declares its own wording and
 * masks for the five result labels. On a click each window parses its fields, calls fieldStrength
 * and writes the five values through writeFieldStrength, whose names must match both the labels
 * buildWindow makes and the rows declared.
 */
#include "levels/calc/fieldstrength.h"
#include "levels/fieldstrength.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "levels/levellooks.h"

namespace {

// The parts that both windows share, laid out the same way.
struct Layout {
    // Entries past the window's field count stay null; the dipole window reads only the first
    // three.
    QLineEdit *fields[5] = {};
    QPushButton *cmdcalcola = nullptr;
};

// Rows start at 1080 and step 450, so the third row's field is at 1980 and its caption 45 lower,
// at 2025. tips must have five entries, though only the first fieldCount are read.
Layout buildWindow(Form *form, int fieldCount, const QString &exitCaption, const QString tips[5]) {
    Layout l;
    static const char *const names[5] = {"txtwatt", "txtdistanza", "txtfrequenza", "txtgt", "txtgr"};
    static const char *const captions[5] = {
        "POTENZA DEL TRASMETTITORE IN WATT", "DISTANZA DAL TRASMETTITORE IN KM",
        "FREQUENZA DI TRASMISSIONE IN Mhz", "GUADAGNO DELL'ANT. TX RISPETTO AL DIPOLO ISOTROPICO",
        "GUADAGNO DELL'ANT. RX RISPETTO AL DIPOLO ISOTROPICO"};
    for (int i = 0; i < fieldCount; ++i) {
        const int top = 1080 + i * 450;
        makeLabel(form, QStringLiteral("Label%1").arg(i + 2), QString::fromLatin1(captions[i]),
                  {120, top + 45, 5055, 255}, withTip(Looks::prompt, tips[i]));
        l.fields[i] = makeField(form, QString::fromLatin1(names[i]), {5280, top, 1335, 345},
                                withTip(Looks::field, tips[i]));
    }
    // The result labels start 60 below the last row: at 2490 with three fields, at 3390 with five.
    // The 900-twip difference is the same as between the windows' heights, 4560 and 5460.
    const int buttonsTop = 1080 + fieldCount * 450 + 60;
    // The two buttons stay in the right-hand column at fixed places, whatever the number of rows.
    l.cmdcalcola = makeButton(form, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                              {6840, 1080, 1575, 495}, Looks::button);
    makeExitButton(form, QStringLiteral("cmdesci"), {6840, 1680, 1575, 495}, exitCaption, Looks::button);
    // These names are the keys that writeFieldStrength writes to and that each window's result
    // rows are declared under.
    static const char *const results[5] = {"lblpr", "lblpa", "lblcampoe", "lblcampoh", "lbltensione"};
    for (int i = 0; i < 5; ++i)
        makeLabel(form, QString::fromLatin1(results[i]), QString(), {120, buttonsTop + i * 345, 8295, 285},
                  Looks::result);
    return l;
}

// Far from a small transmitter the values lie below their last decimal and
// show their first two digits, however far: a microwave path of a thousand
// kilometres delivers picowatts, and both windows show the same digits.
void writeFieldStrength(ResultLines &lines, const FieldStrength &f) {
    // Each value goes out under its label's name as fieldStrength returns it; the wording, units
    // and mask come from the row the window declared.
    lines.write("lblpr", f.density);
    lines.write("lblpa", f.received);
    lines.write("lblcampoe", f.electric);
    lines.write("lblcampoh", f.magnetic);
    lines.write("lbltensione", f.voltage);
}
} // namespace

frmsegnalidipolo::frmsegnalidipolo(State &) {
    design(QStringLiteral("INTENSITA' DEI SEGNALI D'ANTENNA"), 8535, 4560);
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("VALORE TEORICO DEL FLUSSO DI POTENZA  DEI SEGNALI IRRADIATI DA UN DIPOLO "
                             "A MEZZ' ONDA IPOTETICAMENTE RISCONTRABILI AD UNA DETERMINATA DISTANZA "),
              {120, 120, 8295, 495}, Looks::navyTitle);
    // Five empty tips, since buildWindow takes an array of five whatever the field count.
    const QString noTips[5];
    const Layout l = buildWindow(this, 3, QStringLiteral("E S C I"), noTips);
    txtwatt = l.fields[0], txtdistanza = l.fields[1], txtfrequenza = l.fields[2];
    // Decimals are given here by count, and in the general window by explicit masks.
    static constexpr ResultRow resultRows[] = {
        {"lblpr", "DENSITA' DI POTENZA DELL' ONDA  :  %1  microWATT/mq ", {figure::reading(5)}},
        {"lblpa", "POTENZA GENERATA NEL DIPOLO RICEVENTE : %1 microWATT ", {figure::reading(5)}},
        {"lblcampoe", "INTENSITA' CAMPO ELETTRICO IN RICEZIONE : %1 milliVOLT/mt ", {figure::reading(3)}},
        {"lblcampoh", "INTENSITA' CAMPO MAGNETICO IN RICEZIONE : %1 microAMP/mt ", {figure::reading(3)}},
        {"lbltensione", "TENSIONE NEL DIPOLO RICEVENTE : %1 milliVOLT ", {figure::reading(3)}},
    };
    declareResults(resultRows);
    makeLabel(this, QStringLiteral("Label5"),
              QStringLiteral("NELL'IPOTESI CHE IL SEGNALE VENGA TRASMESSO E RICEVUTO DA DUE DIPOLI  A "
                             "MEZZ' ONDA E SENZA TENERE CONTO DELLE VARIAZIONI DI PROPAGAZIONE"),
              {120, 660, 8295, 375}, Looks::plainRed);
    onClick(this, l.cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmsegnalidipolo::cmdcalcola_Click() {
    const double watts = parseLeadingNumber(txtwatt->text());
    const double km = parseLeadingNumber(txtdistanza->text());
    const double mhz = parseLeadingNumber(txtfrequenza->text());
    // Both antennas take DipoleGain, so the calculation is the general one with both gains fixed.
    const FieldStrength f = fieldStrength(watts, km, mhz, DipoleGain, DipoleGain);
    if (f.verdict == Verdict::MissingData) return refuse(txtwatt, Messages::missingData);
    if (f.verdict != Verdict::Computed) return; // a negative value: nothing happens
    writeFieldStrength(results(), f);
}

frmsegnaligenerica::frmsegnaligenerica(State &) {
    design(QStringLiteral("INTENSITA'  DEI SEGNALI D' ANTENNA"), 8535, 5460);
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("VALORE TEORICO DEL FLUSSO DI POTENZA  DEI SEGNALI IRRADIATI DA UNA ANTENNA  "
                             "IPOTETICAMENTE RISCONTRABILI AD UNA DETERMINATA DISTANZA "),
              {120, 120, 8295, 495}, Looks::navyTitle);
    const QString distance = QStringLiteral("distanza su cui effettuare il calcolo");
    const QString dipole = QStringLiteral("1.64 per il dipolo");
    // The tips follow buildWindow's field order: the distance hint on the second field, the dipole
    // hint on both gain fields.
    const QString tips[5] = {QString(), distance, QString(), dipole, dipole};
    const Layout l = buildWindow(this, 5, QStringLiteral("C H I U D I"), tips);
    txtwatt = l.fields[0], txtdistanza = l.fields[1], txtfrequenza = l.fields[2], txtgt = l.fields[3],
    txtgr = l.fields[4];
    static constexpr ResultRow resultRows[] = {
        {"lblpr", "DENSITA' DI POTENZA DELL' ONDA  :  %1  microWATT/mq ", {figure::reading("#,##0.#####")}},
        {"lblpa", "POTENZA GENERATA NELL'ANTENNA RICEVENTE : %1 microWATT ", {figure::reading("#,##0.####")}},
        {"lblcampoe",
         "INTENSITA' CAMPO ELETTRICO IN RICEZIONE : %1 milliVOLT/mt ",
         {figure::reading("#,##0.###")}},
        {"lblcampoh",
         "INTENSITA' CAMPO MAGNETICO IN RICEZIONE : %1 microAMP/mt ",
         {figure::reading("#,##0.###")}},
        {"lbltensione", "TENSIONE NELL'ANTENNA RICEVENTE : %1 milliVOLT ", {figure::reading("#,##0.###")}},
    };
    declareResults(resultRows);
    makeLabel(this, QStringLiteral("Label7"),
              QStringLiteral("SENZA TENERE CONTO DELLE VARIAZIONI DI PROPAGAZIONE"), {120, 720, 8295, 255},
              Looks::plainRed);
    onClick(this, l.cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmsegnaligenerica::cmdcalcola_Click() {
    const double watts = parseLeadingNumber(txtwatt->text());
    const double km = parseLeadingNumber(txtdistanza->text());
    const double mhz = parseLeadingNumber(txtfrequenza->text());
    const double rxGain = parseLeadingNumber(txtgr->text());
    // The gains may be read in any order, but fieldStrength takes the transmitting antenna's gain
    // before the receiving one's, as in the dipole window.
    const double txGain = parseLeadingNumber(txtgt->text());
    const FieldStrength f = fieldStrength(watts, km, mhz, txGain, rxGain);
    if (f.verdict == Verdict::MissingData) return refuse(txtwatt, Messages::missingData);
    if (f.verdict != Verdict::Computed) return; // a negative value: nothing happens
    writeFieldStrength(results(), f);
}

void registerFieldStrengthWindows(FormRegistry &registry) {
    registry.add<frmsegnalidipolo>();
    registry.add<frmsegnaligenerica>();
}
