/*
 * Sizes a Windom radiator from its frequency, and returns the fixed texts of three G5RV variants;
 * the radiator needs a positive frequency or comes back empty with shown false.
 */
#include "antennas/calc/offcentredipoles.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

WindomRadiator windomRadiator(WindomLength length, double f) {
    // A zero, negative or NaN frequency fails this test and returns the default, so nothing is
    // shown.
    if (!(f > 0)) return {};
    // Metres times MHz of a half and of a whole wavelength of wire.
    const double factor = length == WindomLength::HalfWave ? 144 : 288;
    WindomRadiator w;
    w.shown = true;
    w.totalM = checked::div(factor, f);
    // The feed is a third of the way along the wire: a half wave at 7 MHz is 144 / 7, about 20.57
    // m, fed about 6.79 m from one end.
    w.feedM = w.totalM * 0.33;
    return w;
}

G5rvVariant g5rvVariant(G5rv which) {
    switch (which) {
    case G5rv::Zs6bkw:
        // Each variant returns its arm, matching line and note in that order; the matching line
        // texts begin with a space.
        return {QStringLiteral("13.75 m"), QStringLiteral(" 12.2 m"),
                QStringLiteral(
                    "LA LUNGHEZZA DELLA LINEA DI ADATTAMENTO DIPENDE DALLA TIPOLOGIA DI COSTRUZIONE E "
                    "DALLA DISTANZA DEI CONDUTTORI. SE REALIZZATA IN PIATTINA TV RIDURLA SPERIMENTALMENTE "
                    "(10 % ca)")};
    case G5rv::Shortened:
        return {QStringLiteral("7.77 m"), QStringLiteral(" 5.15 m"),
                QStringLiteral(
                    "LA LUNGHEZZA DELLA LINEA DI ADATTAMENTO DIPENDE ANCHE DALLA TIPOLOGIA DI COSTRUZIONE "
                    "E DALLA DISTANZA DEI CONDUTTORI. SE REALIZZATA IN PIATTINA TV RIDURLA A CIRCA 4.58 m)")};
    // Original leaves the switch and takes the return below, which also serves any value outside
    // the enum.
    case G5rv::Original:
        break;
    }
    return {
        QStringLiteral("15.55 m"), QStringLiteral(" 10.35 m"),
        QStringLiteral("LA LUNGHEZZA DELLA LINEA DI ADATTAMENTO DIPENDE ANCHE DALLA TIPOLOGIA DI COSTRUZIONE "
                       "E DALLA DISTANZA DEI CONDUTTORI. SE REALIZZATA IN PIATTINA TV (300 ohm) RIDURLA A "
                       "CIRCA 9.2 m")};
}
