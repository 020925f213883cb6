#include "coils/coils.h"

void registerSpiralWindows(FormRegistry &) {}
