#pragma once
// Two reference pages of the capacitor topic: the temperature coefficients of
// ceramic capacitors, and a non-polarised electrolytic made of two polarised ones.
#include "common/forms.h"

class frmcoefftermicocondensatori : public Form {
  public:
    explicit frmcoefftermicocondensatori(State &state);
};

class frmelettrononpolarizzati : public Form {
  public:
    explicit frmelettrononpolarizzati(State &state);
};
