#pragma once
// Readings far below a window's last decimal. A signal at a receiver is
// picowatts and a period at microwave frequencies nanoseconds: true answers
// of inputs the window takes, which the kit's rule for small values shows
// only so many decimals down. These show their first two significant digits
// at any depth, in the window's own style; whether the text fits is the
// label's to say (a text its box cannot show whole is a fault).
#include <QString>

// As formatReading, formatReadingMask and formatReadingPlain, at any depth.
QString formatReadingAnyDepth(double value, int decimals);
QString formatReadingMaskAnyDepth(double value, const QString &mask);
QString formatReadingPlainAnyDepth(double value, int decimals);
