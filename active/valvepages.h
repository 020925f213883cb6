#pragma once
// Reference pages of valve-era equipment: the RMA colour code of transformer
// leads, the autotransformer that feeds series heater strings, and a sheet of
// rectifier circuits.
#include "common/forms.h"

class frmcodextrasfusa : public Form {
  public:
    explicit frmcodextrasfusa(State &);
    // The colour code is read full screen.
    void cmdesci_Click() { close(); }
};

class frmautotraserieu : public Form {
  public:
    explicit frmautotraserieu(State &);
    void cmdesci_Click() { close(); }
};

class frmrettificatori : public Form {
  public:
    explicit frmrettificatori(State &);
    void cmdchiudi_Click() { close(); }
};
