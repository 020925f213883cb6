#include "coils/coils.h"

void registerSmallCoilWindows(FormRegistry &) {}
