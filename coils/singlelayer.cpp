#include "coils/coils.h"

void registerSingleLayerWindows(FormRegistry &) {}
