#pragma once
// The S-meter scales for HF and VHF: reference pages of fixed texts.
#include "common/forms.h"

class frmsmeterhf : public Form {
  public:
    explicit frmsmeterhf(State &state);
};

class frmsmetervhf : public Form {
  public:
    explicit frmsmetervhf(State &state);
};
