#pragma once
// Reference pages: material tables in lists, the multiplier prefixes, the
// copper winding-wire table and the technical dictionary (their data in
// calc/tables.h).
#include "common/forms.h"

#include <QString>
#include <QStringList>

class QComboBox;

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

class frmresistività : public ListPage {
  public:
    explicit frmresistività(State &state);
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
