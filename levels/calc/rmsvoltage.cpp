#include "levels/calc/rmsvoltage.h"

#include "common/calc/numbers.h"

WaveFactors waveFactors(Waveform wave) {
    switch (wave) {
    case Waveform::Sine:
        return {1.414, 0.707, 2.828, 0.637};
    case Waveform::Triangle:
        return {1.732, 0.577, 3.464, 0.5};
    case Waveform::Square:
        return {1, 1, 2, 1};
    }
    return {};
}

WaveValues waveValues(KnownVoltage known, double v, const WaveFactors &k) {
    WaveValues r;
    switch (known) {
    case KnownVoltage::Rms:
        // The peak-to-peak value doubles the rounded peak; k3 only goes the other way.
        // A millivolt signal keeps the first two digits of its peak.
        r.rms = v;
        r.peak = roundThroughReading(v * k.peakFromRms, 2);
        r.peakToPeak = 2 * r.peak;
        break;
    case KnownVoltage::Peak:
        r.peak = v;
        r.rms = v * k.rmsFromPeak;
        r.peakToPeak = v * 2;
        break;
    case KnownVoltage::PeakToPeak:
        r.peakToPeak = v;
        r.rms = roundThroughReading(v / k.rmsPerPeakToPeak, 2);
        r.peak = roundThroughReading(v / 2, 2);
        break;
    }
    r.average = r.peak * k.averageFromPeak;
    return r;
}
