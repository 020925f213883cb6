#pragma once
// The S-meter scales for HF and VHF as printed: for each S unit the signal
// in microvolts on 50 ohm, its power and its level in dBm, written with the
// decimal comma whatever the regional settings.

struct SMeterScale {
    const char *power;       // the power column's unit
    const char *rows[13][3]; // microvolt, power, dBm
};

// The thirteen S units, from S1 to 40 dB over S9.
inline constexpr const char *SUnits[13] = {"1", "2", "3",      "4",      "5",      "6",     "7",
                                           "8", "9", "9 + 10", "9 + 20", "9 + 30", "9 + 40"};

// S9 is 50 microvolts up to HF and 5 microvolts in VHF.
inline constexpr SMeterScale HfScale = {"nanoWatt",
                                        {{"0,19", "0,0000008", "- 121"},
                                         {"0,39", "0,0000032", "- 115"},
                                         {"0,78", "0,0000126", "- 109"},
                                         {"1,56", "0,0000501", "- 103"},
                                         {"3,12", "0,0001995", "- 97"},
                                         {"6,25", "0,0007943", "- 91"},
                                         {"12,5", "0,0031622", "- 85"},
                                         {"25", "0,0125892", "- 79"},
                                         {"50", "0,050", "- 73"},
                                         {"158", "0,500", "- 63"},
                                         {"501", "5,012", "- 53"},
                                         {"1583", "50,119", "- 43"},
                                         {"5000", "501,00", "- 33"}}};

inline constexpr SMeterScale VhfScale = {"femtoWatt",
                                         {{"0,02", "0,008", "- 141"},
                                          {"0,039", "0,032", "- 135"},
                                          {"0,078", "0,126", "- 129"},
                                          {"0,156", "0,48", "- 123"},
                                          {"0,312", "1,9", "- 117"},
                                          {"0,625", "7,9", "- 111"},
                                          {"1,25", "31,6", "- 105"},
                                          {"2,5", "125,8", "- 99"},
                                          {"5,0", "500", "- 93"},
                                          {"15,8", "5000", "- 83"},
                                          {"50,1", "50100", "- 73"},
                                          {"158,3", "501190", "- 63"},
                                          {"500", "5010000", "- 53"}}};
