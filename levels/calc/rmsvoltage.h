#pragma once
// RMS, peak, peak-to-peak and average values of sine, triangle and square waves.

// The factors of one waveform.
struct WaveFactors {
    double peakFromRms = 0;      // k1
    double rmsFromPeak = 0;      // k2
    double rmsPerPeakToPeak = 0; // k3: peak-to-peak over RMS
    double averageFromPeak = 0;  // k4
};
enum class Waveform { Sine, Triangle, Square };
WaveFactors waveFactors(Waveform wave);

enum class KnownVoltage { Rms, Peak, PeakToPeak };

// The three other values, each as the window shows and reuses it.
struct WaveValues {
    double rms = 0, peak = 0, peakToPeak = 0, average = 0;
};
// The value v of the known kind (never negative: the window refuses that).
WaveValues waveValues(KnownVoltage known, double v, const WaveFactors &k);
