#include "coils/coils.h"

void registerMultilayerWindows(FormRegistry &) {}
