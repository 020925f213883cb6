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

// The colour code of carbon resistors as the drawings paint it: the body, and
// the colour of each digit from 0 to 9.
namespace ResistorColours {
inline const QColor body(255, 218, 185);
inline const QColor digit[10] = {
    Colours::black,    QColor(128, 64, 0), Colours::red,        QColor(255, 128, 0),   QColor(255, 255, 0),
    QColor(0, 160, 0), Colours::blue,      QColor(128, 0, 128), QColor(128, 128, 128), Colours::white};
} // namespace ResistorColours
