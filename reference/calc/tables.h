#pragma once
// The reference pages' data: material tables in lists, the technical
// dictionary and the copper winding-wire table.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The entries in the order a sorted list shows them: alphabetical, ignoring case.
QStringList sortedIgnoringCase(QStringList entries);

extern const QStringList specificWeights;   // kg/dm3
extern const QStringList resistivities;     // microhm-cm
extern const QStringList contactPotentials; // volts against copper, by value
extern const QStringList dictionaryEntries; // in the order they are added

// One row of the winding-wire table. A turn count is absent where the printed
// table has a dash: no such paper for so thin or so thick a wire.
struct WireTableRow {
    double diameter = 0, section = 0, current3 = 0, current4 = 0; // mm, mm2, A at 3 and 4 A/mm2
    int turnsPerCm = 0, turnsBare = 0;
    std::optional<int> turnsPaperThin, turnsPaperThick;
    double weight = 0, resistance = 0; // g/m, ohm/m
};
// The 44 rows, from 0,05 to 4,00 mm.
const std::vector<WireTableRow> &windingWireTable();
