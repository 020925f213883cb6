#include "active/active.h"

void registerActiveWindows(FormRegistry &registry) {
    (void)registry;
}
