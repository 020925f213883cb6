#pragma once
#include "common/forms.h"

class QLabel;

// The about page, opened by "Leggimi".
class frmabaut : public Form {
  public:
    explicit frmabaut(State &);
    void Form_Load() override {}
    void cmdchiudi_Click() { close(); }
};

void registerFrameWindows(FormRegistry &registry);
