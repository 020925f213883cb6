#include "filters/filters.h"

void registerFilterWindows(FormRegistry &registry) {
    (void)registry;
}
