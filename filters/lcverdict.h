#pragma once
// What the tuned-circuit calculators answer besides their numbers.
#include "common/calc/faults.h"
#include "common/calc/verdict.h"
