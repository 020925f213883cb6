#pragma once
// The test set-up with which the response curve of a passive filter is
// traced: a reference page without inputs.
#include "common/forms.h"

class frmtestcurvafiltro : public Form {
  public:
    explicit frmtestcurvafiltro(State &);
};
