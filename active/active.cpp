#include "active/active.h"

void registerActiveWindows(FormRegistry &registry) {
    registerTransformerWindows(registry);
    registerValvePiWindows(registry);
}
