#include "reference/reference.h"

void registerReferenceWindows(FormRegistry &registry) {
    registerEnglishUnitWindows(registry);
    registerConverterWindows(registry);
    registerLocatorWindows(registry);
    registerCopperWireWindows(registry);
    registerTableWindows(registry);
}
