#pragma once
// Looks and colours several coil windows share beyond the house style.
#include "common/controls.h"

namespace CoilLooks {
// The large blue field of the gauge converter and the toroid windows.
inline const Look largeBlueField{
    .family = SansSerif, .points = 12, .bold = true, .fore = Colours::blue, .back = Colours::lightYellow};
// The large serif result of the single-layer designers and the toroid tuning.
inline const Look serifResult{.family = Serif, .points = 14, .bold = true, .fore = Colours::blue};
// A bold label centred on the dimension it names on a coil drawing.
inline const Look centredDimension{.bold = true, .align = Qt::AlignHCenter | Qt::AlignTop};
} // namespace CoilLooks

// The colours of the coil drawings: windings, formers and their outlines.
namespace CoilColours {
inline const QColor orange(255, 128, 0);
inline const QColor brown(128, 64, 0);
inline const QColor formerGrey(192, 192, 192);
inline const QColor darkGrey(128, 128, 128);
} // namespace CoilColours
