#pragma once
// The looks that several level windows share beyond the house style.
#include "common/housestyle.h"

namespace LevelLooks {
// A caption set against the right edge of its box, next to the field or
// result it names.
inline const Look rightCaption{.bold = true, .align = Qt::AlignRight | Qt::AlignVCenter};
// The field of the divider, doubler and wire-resistance pages, in the
// window's own face.
inline const Look field{.points = 9.75, .back = Colours::lightYellow};
// A line of explanation in navy, and the same in bold where it gives advice.
inline const Look navyNote{.family = SansSerif, .points = 8.25, .fore = Colours::navy};
inline const Look advice{.family = SansSerif, .points = 8.25, .bold = true, .fore = Colours::navy};
// The call sign in dark green, as the decibel and attenuator pages carry it.
inline const Look callSign{.family = SansSerif, .points = 8.25, .bold = true, .fore = Colours::darkGreen};
// The name over a network drawing ("RETE a T").
inline const Look networkTitle{
    .family = SansSerif, .points = 9.75, .bold = true, .underline = true, .fore = Colours::navy};
} // namespace LevelLooks
