#pragma once
// Looks several coil windows share beyond the house style.
#include "common/controls.h"

namespace CoilLooks {
// The large blue field of the gauge converter and the toroid windows.
inline const Look largeBlueField{
    .family = SansSerif, .points = 12, .bold = true, .fore = Colours::blue, .back = Colours::lightYellow};
// The large serif result of the single-layer designers and the toroid tuning.
inline const Look serifResult{.family = Serif, .points = 14, .bold = true, .fore = Colours::blue};
} // namespace CoilLooks
