#include "reference/reference.h"

void registerReferenceWindows(FormRegistry &registry) {
    (void)registry;
}
