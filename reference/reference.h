#pragma once
#include "common/forms.h"

// The conversion windows and reference tables.
void registerReferenceWindows(FormRegistry &registry);

// Each topic file registers its own windows.
void registerEnglishUnitWindows(FormRegistry &registry); // englishunits.cpp
void registerConverterWindows(FormRegistry &registry);   // converters.cpp
void registerLocatorWindows(FormRegistry &registry);     // locator.cpp
void registerCopperWireWindows(FormRegistry &registry);  // copperwire.cpp
void registerTableWindows(FormRegistry &registry);       // tables.cpp
