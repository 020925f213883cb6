#pragma once
// Three- and five-element Yagi beams: element lengths and spacings from the
// frequency.
#include <vector>

// One beam: per element its length constant (cm x MHz) and, between
// neighbours, the spacing as a fraction of the wavelength.
struct YagiTable {
    std::vector<double> lengthConstants;
    std::vector<double> spacingFractions;
    // The last spacing always, and in some beams the last element, is rounded
    // through text and so shows without a thousands separator.
    bool lastElementThroughText = false;
};
const YagiTable &yagi3Table();
const YagiTable &yagi5Table();

struct YagiDesign {
    std::vector<double> elementsCm, spacingsCm;
};
// The frequency must be above 0.
YagiDesign yagiDesign(const YagiTable &table, double mhz);
