#include "coils/coils.h"

void registerToroidWindows(FormRegistry &) {}
