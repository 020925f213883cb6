#pragma once
// How much to lengthen or shorten an antenna that resonates away from the
// wanted frequency: a plain half-wave dipole, a loaded dipole or a loaded vertical.
#include "common/calc/verdict.h"

enum class ResizedAntenna { HalfWaveDipole, LoadedDipole, LoadedVertical };

struct Resizing {
    // MissingData: a frequency or, for a loaded antenna, the length is empty,
    // 0 or negative (a negative frequency stops silently). TooLarge: a loaded
    // dipole longer than a half wave, a loaded vertical longer than a quarter.
    Verdict verdict = Verdict::Computed;
    enum class Input { Frequency, Length } at = Input::Frequency; // which one a refusal is about
    double newLengthM = 0;                                        // shown through "#0.##"
    // New minus old, from the lengths as computed, rounded as shown (one
    // decimal, two digits below it); 0 only where no difference is left to
    // show, not even a fraction of a millimetre.
    double differenceCm = 0;
};

Resizing resizeAntenna(ResizedAntenna type, double oldLengthM, double oldMhz, double newMhz);
// The mask the new length is shown with.
inline constexpr const char *resizedLengthMask = "#0.##";
