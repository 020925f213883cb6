/*
 * Holds the two published balun tables as constant arrays and hands each out as a read-only span,
 * so callers see the rows in the order written here.
 */
#include "lines/calc/baluns.h"

namespace {
constexpr ToroidalBalun toroids[] = {
    {"T 80 - 2", 25, 60},  {"T106 - 2", 16, 100},  {"T130 - 2", 18, 150},  {"T157 - 2", 16, 250},
    {"T200 - 2", 17, 400}, {"T200A - 2", 13, 400}, {"T400 - 2", 14, 1000},
};

constexpr ChokeBalun chokes[] = {
    {"80", "6", "6-8", "6,7", "8"},   {"40", "4,5", "6", "6,7", "10"},    {"20", "2,7", "8", "3", "4"},
    {"15", "1,8", "8", "2,7", "6-8"}, {"10", "1,2", "6-8", "1,8", "6-8"},
};
} // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const ToroidalBalun> toroidalBaluns() {
    return toroids;
}

std::span<const ChokeBalun> chokeBaluns() {
    return chokes;
}
