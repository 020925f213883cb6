/*
 * Multiplies frequency and element once, then scales the product up for a coil or divides a
 * constant by it for a capacitor.
 */
#include "filters/calc/reactance.h"

#include "common/calc/faults.h"

ReactanceResult reactance(ReactanceKind kind, double megahertz, double element) {
    const Verdict check = checkPositive({megahertz, element});
    if (check != Verdict::Computed) return {check};
    const double product = checked::finite(megahertz * element);
    // The window's own round constants: 2 pi as 6.28, 1 / 2 pi scaled as 159000.
    if (kind == ReactanceKind::Inductive) return {Verdict::Computed, checked::finite(product * 6.28)};
    // 1 MHz with 100 pF gives 159000 / 100 = 1590 ohms.
    return {Verdict::Computed, checked::div(159000, product)};
}
