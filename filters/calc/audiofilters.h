#pragma once
// Passive RC filters for audio frequencies: the first-order cells and the
// twin-T notch take their capacitor from one frequency table.

// The capacitor in picofarad for a frequency in Hz already within 10 Hz .. 100 kHz.
double audioFilterCapacitor(double hertz);

struct AudioFilterDesign {
    double hertz = 0;     // the frequency computed with, clamped to 10 Hz .. 100 kHz
    bool clamped = false; // the typed frequency was outside and is to be written back
    double nanofarads = 0;
    double kilohms = 0;
};

AudioFilterDesign audioFilter(double hertz);
