/*
 * Rejects a size that is not positive, then shows it either by the small-value rule or rounded in
 * single precision and written plain.
 */
#include "antennas/calc/shownvalues.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

QString formatSizePlainSingle(double value, int decimals) {
    checked::positive(value);
    if (takesSmallForm(value, decimals)) return formatSizePlain(value, decimals);
    return checked::shownPositive(plainTextSingle(roundThroughTextSingle(value, decimals)));
}
