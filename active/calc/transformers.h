#pragma once
// Valve-era iron: the mains transformer, the output transformer of a single
// output valve and the smoothing choke.
#include "common/calc/verdict.h"

#include <QString>
#include <cstdint>
#include <vector>

// --- Mains transformer ---

// The lamination qualities the window offers, in its order: the factor of
// the power and the constant of the turns per volt.
struct LaminationQuality {
    float k;
    int16_t c;
};
inline constexpr LaminationQuality laminationQualities[] = {{0.8f, 4100}, {0.83f, 3750}, {0.86f, 3600}};

inline constexpr const char *mainsTransformerMask = "##0.##";

struct MainsTransformer {
    // MissingData: a dimension or voltage 0 or negative; TooSmall, TooLarge:
    // the gross section outside 160 to 20000 mm2.
    Verdict verdict = Verdict::Computed;
    double grossSection = 0, netSection = 0;
    int16_t watts = 0;
    // Turns per volt, amperes and wire diameters (mm) are shown through
    // mainsTransformerMask; the turns per volt go on as it rounds them.
    double turnsPerVoltPrimary = 0, turnsPerVoltSecondary = 0;
    int16_t turnsPrimary = 0, turnsSecondary = 0;
    double ampsPrimary = 0, ampsSecondary = 0, wirePrimary = 0, wireSecondary = 0;
};
// Core width and height in mm, voltages in volts, with the two constants of
// the lamination quality. Totals beyond a 16-bit integer are arithmetic faults.
MainsTransformer mainsTransformer(double widthMm, double heightMm, double primaryVolts, double secondaryVolts,
                                  float k, int16_t c);

// --- Output transformer ---

struct OutputValve {
    QString name; // with its leading blank, as the list shows it
    int loadOhms;
    double watts;
};
// The 24 valves of the list, in its order.
const std::vector<OutputValve> &outputValves();

struct OutputTransformer {
    double sectionCm2 = 0;                       // whole from ten up, halves to even
    double turnsPrimary = 0, turnsSecondary = 0; // whole turns, rounded down
    double wirePrimary = 0;                      // shown to two decimals
    double wireSecondary = 0;                    // rounded to two decimals
};
OutputTransformer outputTransformer(double loadOhms, double watts, int16_t speakerOhms);

// --- Filter choke ---

struct FilterChoke {
    // MissingData: a value 0 or negative; TooLarge: a gap above 0.6 mm.
    Verdict verdict = Verdict::Computed;
    double wireMm = 0, sectionCm2 = 0, turns = 0, windingAreaCm2 = 0;
};
// Inductance in henry, current in mA, air gap in mm.
FilterChoke filterChoke(double henry, double milliamps, double gapMm);
