#pragma once
// What the capacitor and time-constant windows share: the answer of their
// arithmetic besides the numbers, and the icon of the construction window.
#include "common/calc/verdict.h"

#include <QIcon>
#include <QPixmap>

// A grey spanner, the icon of the capacitor construction window.
const QIcon &spannerIcon();
