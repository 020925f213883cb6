#pragma once
#include "common/forms.h"

// The conversion windows and reference tables.
void registerReferenceWindows(FormRegistry &registry);

// Each topic file registers its own windows; the line above each
// declaration names the file.
// englishunits.cpp
void registerEnglishUnitWindows(FormRegistry &registry);
// converters.cpp
void registerConverterWindows(FormRegistry &registry);
// locator.cpp
void registerLocatorWindows(FormRegistry &registry);
// copperwire.cpp
void registerCopperWireWindows(FormRegistry &registry);
// tables.cpp
void registerTableWindows(FormRegistry &registry);
