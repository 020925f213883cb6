#pragma once
// Reference pages: material tables in lists, the multiplier prefixes, the
// copper winding-wire table and the technical dictionary.
#include "common/forms.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;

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

// A list page: a drop-down list with its entries and a close button.
class ListPage : public Form {
  public:
    ListPage(const QString &caption, int width, int height, const QString &listName,
             const QStringList &entries, bool sorted, const QString &initialText);

  protected:
    QComboBox *list;
};

class frmpeso : public ListPage {
  public:
    explicit frmpeso(State &state);
};

class frmresistivita : public ListPage {
  public:
    explicit frmresistivita(State &state);
};

class frmddpcontatto : public ListPage {
  public:
    explicit frmddpcontatto(State &state);
};

class frmprefissi : public Form {
  public:
    explicit frmprefissi(State &state);
};

class frmconduttori : public Form {
  public:
    explicit frmconduttori(State &state);
};

class frmdizionario : public Form {
  public:
    explicit frmdizionario(State &state);
};
