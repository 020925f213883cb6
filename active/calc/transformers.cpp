/*
 * Sizes valve-era iron from a few inputs, each function on its own. mainsTransformer works from
 * the core section and a lamination quality, outputTransformer from a valve's load and power
 * (outputValves lists them), and filterChoke from inductance, current and air gap.
 */
#include "active/calc/transformers.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

// ---------------------------------------------------------------------------
// Mains transformer

MainsTransformer mainsTransformer(double widthMm, double heightMm, double primaryVolts, double secondaryVolts,
                                  float k, int16_t c) {
    MainsTransformer t;
    // Mains voltages here are sizes of a winding, not polarities.
    if (const Verdict v = checkPositive({widthMm, heightMm, primaryVolts, secondaryVolts});
        v != Verdict::Computed)
        return {v};
    // The range check comes after both sections are computed, but a refusal returns a fresh struct
    // without them.
    t.grossSection = widthMm * heightMm;
    t.netSection = t.grossSection * 0.95;
    if (t.grossSection < 160) return {Verdict::TooSmall};
    if (t.grossSection > 20000) return {Verdict::TooLarge};

    // For example, a 40 × 40 mm core gives 1600 mm², so 1600² / 13500 ≈ 189.6, times k 0.8 ≈ 151.7
    // W before toInt16. With c 4100 and a net 1520 mm², the turns per volt come to 2.697, which
    // the mask makes 2.7.
    t.watts = toInt16(((t.grossSection * t.grossSection) / 13500) * k);
    t.turnsPerVoltPrimary = c / t.netSection;
    const double tp = roundThroughMask(t.turnsPerVoltPrimary, QString::fromLatin1(mainsTransformerMask));
    // The secondary's 6% extra is taken from the rounded primary figure, so it gives 2.7 × 1.06 =
    // 2.862, shown as 2.86.
    t.turnsPerVoltSecondary = tp * 1.06;
    const double ts = roundThroughMask(t.turnsPerVoltSecondary, QString::fromLatin1(mainsTransformerMask));
    t.turnsPrimary = toInt16(tp * primaryVolts);
    t.turnsSecondary = toInt16(ts * secondaryVolts);
    // The currents divide the whole-watt figure, not the exact power.
    t.ampsPrimary = t.watts / primaryVolts;
    t.ampsSecondary = t.watts / secondaryVolts;
    // Each wire goes on from its current as shown: two decimals, or the few
    // milliamperes of a high-voltage winding to their first two digits.
    const double ip = roundThroughSize(t.ampsPrimary, 2);
    const double is = roundThroughSize(t.ampsSecondary, 2);
    t.wirePrimary = checked::sqrt(ip) * 0.72;
    t.wireSecondary = checked::sqrt(is) * 0.72;
    return t;
}

// ---------------------------------------------------------------------------
// Output transformer

const std::vector<OutputValve> &outputValves() {
    // Each entry is a name with a leading blank, the valve's load in ohms and its power in watts.
    static const std::vector<OutputValve> valves = {
        {QStringLiteral(" AL 1"), 7000, 3.1},    {QStringLiteral(" AL 4"), 7000, 4.5},
        {QStringLiteral(" ECL 80"), 11000, 1.0}, {QStringLiteral(" ECL 82"), 3800, 3.3},
        {QStringLiteral(" ECL 86"), 5600, 4.0},  {QStringLiteral(" EL 3"), 7000, 4.5},
        {QStringLiteral(" EL 34"), 2500, 12.0},  {QStringLiteral(" EL 41"), 7000, 3.9},
        {QStringLiteral(" EL 42"), 9000, 2.5},   {QStringLiteral(" EL 84"), 5200, 5.0},
        {QStringLiteral(" EL 85"), 2400, 5.0},   {QStringLiteral(" EL 86"), 2400, 5.6},
        {QStringLiteral(" EL 90"), 5000, 4.5},   {QStringLiteral(" EL 95"), 10000, 3.0},
        {QStringLiteral(" UCL 82"), 3800, 3.0},  {QStringLiteral(" UL 41"), 3000, 4.0},
        {QStringLiteral(" UL 48"), 2400, 5.6},   {QStringLiteral(" 1A5"), 25000, 0.115},
        {QStringLiteral(" 1Q5"), 8000, 0.27},    {QStringLiteral(" 6F6"), 7000, 4.5},
        {QStringLiteral(" 6K6"), 7800, 3.0},     {QStringLiteral(" 6L6"), 5000, 6.5},
        {QStringLiteral(" 6V6"), 5000, 4.5},     {QStringLiteral(" 6AQ5"), 5500, 6.5},
    };
    return valves;
}

OutputTransformer outputTransformer(double loadOhms, double watts, int16_t speakerOhms) {
    OutputTransformer t;
    // For an EL 84 (5200 ohm, 5 W) on a 4-ohm speaker: s ≈ 4.97 cm², vp ≈ 161.2 V, np ≈ 2921
    // turns, n ≈ 36.06, and ns ≈ 81 turns.
    const double s = 2 * checked::sqrt(watts) + 0.5;
    const double vp = checked::sqrt(loadOhms * watts);
    const double np = checked::div(vp * 10000, 25 * 4.44 * s);
    const double n = checked::sqrt(checked::div(loadOhms, speakerOhms));
    const double ns = checked::div(np, n);
    const double ip = checked::sqrt(checked::div(watts, loadOhms));
    const double is = checked::sqrt(checked::div(watts, speakerOhms));
    // Only the section goes through Int16 rounding; the turns are floored.
    t.sectionCm2 = roundThroughWhole(s, Whole::Int16);
    t.turnsPrimary = floorInt(np);
    t.turnsSecondary = floorInt(ns);
    t.wirePrimary = checked::sqrt(ip) * 0.75;
    t.wireSecondary = roundThroughText(checked::sqrt(is) * 0.7, 2);
    return t;
}

// ---------------------------------------------------------------------------
// Filter choke

FilterChoke filterChoke(double henry, double milliamps, double gapMm) {
    if (const Verdict v = checkPositive({gapMm, milliamps, henry}); v != Verdict::Computed) return {v};
    // The gap is capped at 0.6 mm after the positivity check, which tests the gap first.
    if (gapMm > 0.6) return {Verdict::TooLarge};
    FilterChoke c;
    // For example, 10 H at 100 mA with a 0.3 mm gap: wire ≈ 0.221 mm, section ≈ 8.33 cm², 2400
    // turns, and a winding area of about 1.76 cm².
    c.wireMm = checked::sqrt(milliamps / 1000) * 0.7;
    c.sectionCm2 = checked::div(henry * (milliamps * milliamps), 40000 * gapMm);
    c.turns = checked::div(800000 * gapMm, milliamps);
    c.windingAreaCm2 = checked::finite((c.wireMm * c.wireMm) * (0.015 * c.turns));
    return c;
}
