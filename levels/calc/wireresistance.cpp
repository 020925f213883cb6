/*
 * Returns the resistivity of each of the six metals: copper and aluminium from shared constants,
 * the other four as literals.
 */
#include "levels/calc/wireresistance.h"

double resistivity(Metal metal) {
    switch (metal) {
    case Metal::Copper:
        return CopperResistivity;
    case Metal::Aluminium:
        return AluminiumResistivity;
    case Metal::Silver:
        return 0.016;
    case Metal::Constantan:
        return 0.49;
    case Metal::IronNickel:
        return 0.85;
    case Metal::NickelChrome:
        return 0.9;
    }
    // A Metal outside the six listed gives 0.
    return 0;
}
