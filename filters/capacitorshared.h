#pragma once
// What the capacitor and time-constant windows share: the answer of their
// arithmetic besides the numbers, a few looks and the exit door picture.
#include "common/controls.h"
#include "common/verdict.h"

#include <QIcon>
#include <QPixmap>

namespace CapacitorLooks {
inline const Look text{.family = SansSerif, .points = 8.25, .bold = true};
inline const Look explanation{.family = SansSerif, .points = 9.75, .bold = true};
inline const Look field{.family = SansSerif, .points = 9.75, .bold = true, .back = Colours::lightYellow};
inline const Look result{.family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::blue};
inline const Look callSign{.family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::blue};
} // namespace CapacitorLooks

// A grey spanner, the icon of the capacitor construction window.
const QIcon &spannerIcon();
