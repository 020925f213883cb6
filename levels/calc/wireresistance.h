#pragma once
// Resistance of a round wire: per kilometre at direct current or low
// frequency for six metals, and of a straight copper or aluminium wire at
// radio frequency (the kit's calculation, which the magnetic loop shares).
#include "common/calc/wireloss.h"

// The metals of the low-frequency window, in the order of its options.
enum class Metal { Copper, Aluminium, Silver, Constantan, IronNickel, NickelChrome };
// Resistivity in ohm x mm2 per metre.
double resistivity(Metal metal);
