#pragma once
// What the tuned-circuit calculators answer besides their numbers.
#include "common/faults.h"
#include "common/verdict.h"
