#pragma once
#include "common/forms.h"

// The warning page that calculators whose formulas are only a starting point
// open before they compute. It lives in the kit so that any topic may open it.
class frmavvertenza : public Form {
  public:
    explicit frmavvertenza(State &);
    void cmdchiudi_Click() { close(); }
};

void registerKitPages(FormRegistry &registry);
