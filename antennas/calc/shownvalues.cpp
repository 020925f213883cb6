#include "antennas/calc/shownvalues.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

double wholeOrSmall(double value) {
    if (value > 0 && value < 1) return roundThroughSize(value, 0);
    return toInt16(value);
}

double wideWholeOrSmall(double value) {
    if (value > 0 && value < 1) return roundThroughSize(value, 0);
    return toInt32(value);
}

double wholePartOrSmall(double value) {
    if (value > 0 && value < 1) return roundThroughSize(value, 0);
    return floorInt(value);
}

QString formatSizePlainSingle(double value, int decimals) {
    checked::positive(value);
    if (belowLastDecimal(value, decimals)) return formatSizePlain(value, decimals);
    return checked::shownPositive(plainTextSingle(roundThroughTextSingle(value, decimals)));
}
