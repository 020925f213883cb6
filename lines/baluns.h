#pragma once
// Baluns that need no arithmetic: the 4:1 toroidal balun and un-un table,
// the coiled-cable choke balun and the 4:1 balun wound in air.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;

// What the toroidal window shows for the toroid at a position of its group,
// 0 ("T 80 - 2") to 6 ("T400 - 2"); empty outside.
QString toroidalBalunCaption(int index);
QString toroidalBalunTurns(int index);

class frmBalunUnUn : public Form {
  public:
    explicit frmBalunUnUn(State &);

    void Option1_Click(int index);
    void cmdesci_Click() { close(); }

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLabel *lblspire;
};

class frmbalunchoke : public Form {
  public:
    explicit frmbalunchoke(State &);
    void cmdesci_Click() { close(); }
};

class frmbaluninaria : public Form {
  public:
    explicit frmbaluninaria(State &);
    void cmdesci_Click() { close(); }
};
