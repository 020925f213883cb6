#include "reference/reference.h"

// Each topic file registers its own windows, declared here alone: a window
// added recompiles this file's batch, not every file of the folder. The
// line above each declaration names the file.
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

void registerReferenceWindows(FormRegistry &registry) {
    registerEnglishUnitWindows(registry);
    registerConverterWindows(registry);
    registerLocatorWindows(registry);
    registerCopperWireWindows(registry);
    registerTableWindows(registry);
}
