/*
 * Tables of per-beam constants, shared as function statics, become element lengths (constant
 * divided by MHz) and spacings (a fraction of the wavelength).
 */
#include "antennas/calc/yagi.h"

#include "common/calc/faults.h"

const YagiTable &yagi3Table() {
    static const YagiTable table{{14850, 14100, 13400}, {0.2, 0.1}};
    return table;
}

const YagiTable &yagi5Table() {
    static const YagiTable table{{15000, 14200, 13300, 13100, 12900}, {0.2, 0.1, 0.15, 0.2}, true};
    return table;
}

YagiDesign yagiDesign(const YagiTable &table, double mhz) {
    YagiDesign d;
    for (double c : table.lengthConstants)
        d.elementsCm.push_back(checked::div(c, mhz));
    for (double fraction : table.spacingFractions)
        d.spacingsCm.push_back(checked::finite(checked::div(30000, mhz) * fraction));
    return d;
}
