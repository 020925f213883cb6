#pragma once
#include "common/forms.h"

// The conversion windows and reference tables.
void registerReferenceWindows(FormRegistry &registry);
