#include "lines/lines.h"

void registerLineWindows(FormRegistry &registry) {
    (void)registry;
}
