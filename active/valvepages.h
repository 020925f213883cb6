#pragma once
// Reference pages of valve-era equipment: the RMA colour code of transformer
// leads, the autotransformer that feeds series heater strings, and a sheet of
// rectifier circuits.
#include "common/forms.h"

// The colour code, read full screen.
class frmcodextrasfusa : public Form {
  public:
    explicit frmcodextrasfusa(State &);
};

class frmautotraserieu : public Form {
  public:
    explicit frmautotraserieu(State &);
};

class frmrettificatori : public Form {
  public:
    explicit frmrettificatori(State &);
};
