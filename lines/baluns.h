#pragma once
// Baluns that need no arithmetic: the 4:1 toroidal balun and un-un table,
// the coiled-cable choke balun and the 4:1 balun wound in air.
#include "common/controls.h"
#include "common/forms.h"

class frmBalunUnUn : public Form {
  public:
    explicit frmBalunUnUn(State &);

    void Option1_Click(int index);

  private:
    OptionArray Option1{QStringLiteral("Option1")};
};

class frmbalunchoke : public Form {
  public:
    explicit frmbalunchoke(State &);
};

class frmbaluninaria : public Form {
  public:
    explicit frmbaluninaria(State &);
};
