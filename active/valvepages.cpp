#include "active/active.h"

void registerValvePageWindows(FormRegistry &registry) {
    (void)registry;
}
